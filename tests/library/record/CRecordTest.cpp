// Record field tables: the declared table, reading and assigning fields through it, the
// registry by full name, enumerations, optional texts, child fields and table checks.
#include "library/record/CRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/log/CLog.h"

namespace recordtest {

enum class Colour : int32_t { None = 0, Red = 1, Green = 2 };
// The table test expects a field of this type to read as one of these names, and assigning accepts
// the same spelling.
AS_ENUM_NAMES(Colour, None, Red, Green);

using namespace Assets::Scripts::CUtility;

// Holds one field for each value kind the tests cover, plus a vector that falls outside them. The
// table must name the fields in declaration order, and the expected list in the table test has to
// be changed along with it.
struct Every {
  bool mBool = false;
  int8_t mSByte = 0;
  uint8_t mByte = 0;
  int16_t mShort = 0;
  uint16_t mUShort = 0;
  int32_t mInt = 0;
  uint32_t mUInt = 0;
  int64_t mLong = 0;
  uint64_t mULong = 0;
  float mFloat = 0;
  double mDouble = 0;
  std::string mText;
  std::optional<std::string> mMaybeText;
  CDateTime mDate;
  Colour mColour = Colour::None;
  std::vector<int> mNumbers;
  static inline int sStatic = 0;  // static fields are not part of the table

  AS_RECORD(Every, "recordtest.Every", AS_FIELD(mBool), AS_FIELD(mSByte), AS_FIELD(mByte),
            AS_FIELD(mShort), AS_FIELD(mUShort), AS_FIELD(mInt), AS_FIELD(mUInt), AS_FIELD(mLong),
            AS_FIELD(mULong), AS_FIELD(mFloat), AS_FIELD(mDouble), AS_FIELD(mText),
            AS_FIELD(mMaybeText), AS_FIELD(mDate), AS_FIELD(mColour), AS_FIELD(mNumbers));
};

// The macro stands in the private section and the table still reaches the private member. The
// starting value 7 lets a test tell that a record made by name was really constructed.
class Hidden {
 public:
  int32_t secret() const { return mSecret; }

 private:
  int32_t mSecret = 7;
  AS_RECORD(Hidden, "recordtest.Hidden", AS_FIELD(mSecret));
};

// The virtual destructor makes the type polymorphic, which is what allows a handle made from an
// Animal reference to find out that the object is a Bird.
struct Animal {
  virtual ~Animal() = default;
  int32_t mLegs = 4;
  AS_RECORD(Animal, "recordtest.Animal", AS_FIELD(mLegs));
};

// The table of a derived record names the inherited field itself, ahead of its own.
struct Bird : Animal {
  bool mFlies = true;
  AS_RECORD(Bird, "recordtest.Bird", AS_FIELD(mLegs), AS_FIELD(mFlies));
};

// The pure virtual method means no object of this type can be created, so a pointer to it serves
// as the child field that is not a record.
struct Shape {
  virtual ~Shape() = default;
  virtual int corners() const = 0;
};

// One field for each case of setChild: a base type, a derived type, a list, and a type without a
// table.
struct Holder {
  std::shared_ptr<Animal> mAnimal;
  std::shared_ptr<Bird> mBird;
  std::shared_ptr<CRecordList<Bird>> mFlock;
  std::shared_ptr<Shape> mShape;
  AS_RECORD(Holder, "recordtest.Holder", AS_FIELD(mAnimal), AS_FIELD(mBird), AS_FIELD(mFlock),
            AS_FIELD(mShape));
};

// Declared by hand, without registering before main, so the checks run inside a test.
struct Misordered {
  int32_t mFirst = 0;
  int32_t mSecond = 0;
  using AsSelf = Misordered;
  // A friend defined inside the class is found only by argument-dependent lookup, here through the
  // template argument of CRecordBuilder. The unnamed pointer parameter serves just that lookup and
  // carries no data.
  friend constexpr std::string_view asRecordFullName(const CRecordBuilder<Misordered>*) {
    return "recordtest.Misordered";
  }
  friend void asDescribeRecord(CRecordBuilder<Misordered>& pBuilder) {
    // Against the declaration order mFirst, mSecond this holds one entry out of order and one
    // repeat, so each check has exactly one thing to report.
    pBuilder.fields({AS_FIELD(mSecond), AS_FIELD(mFirst), AS_FIELD(mFirst)});
  }
};

// Meant for names that the table holds, since it returns a reference. Tests that expect a name to
// be absent call findField directly and compare with null.
const CFieldInfo& field(const CRecordType& pType, std::string_view pName) {
  const CFieldInfo* found = pType.findField(pName);
  EXPECT_NE(found, nullptr) << pName;
  return *found;
}

TEST(CRecordTest, TableListsEveryDeclaredFieldInOrderWithItsKind) {
  const CRecordType& type = CRecordBuilder<Every>::type();
  EXPECT_EQ(type.fullName(), "recordtest.Every");
  EXPECT_EQ(type.simpleName(), "Every");

  // The position in this list counts as well as the content, because entries are compared by
  // index. Plain and optional texts share the kind String, so the kind alone does not tell whether
  // a field can be without a value.
  const std::vector<std::pair<std::string, CFieldKind>> expected = {
      {"mBool", CFieldKind::Bool},        {"mSByte", CFieldKind::SByte},
      {"mByte", CFieldKind::Byte},        {"mShort", CFieldKind::Short},
      {"mUShort", CFieldKind::UShort},    {"mInt", CFieldKind::Int},
      {"mUInt", CFieldKind::UInt},        {"mLong", CFieldKind::Long},
      {"mULong", CFieldKind::ULong},      {"mFloat", CFieldKind::Float},
      {"mDouble", CFieldKind::Double},    {"mText", CFieldKind::String},
      {"mMaybeText", CFieldKind::String}, {"mDate", CFieldKind::DateTime},
      {"mColour", CFieldKind::Enum},      {"mNumbers", CFieldKind::Unsupported}};
  // This has to be an ASSERT: the loop below indexes the table by the size of the expected list.
  ASSERT_EQ(type.fields().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(type.fields()[i].name(), expected[i].first);
    EXPECT_EQ(type.fields()[i].kind(), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(field(type, "mNumbers").typeName(), "vector<int>");
  EXPECT_EQ(field(type, "mColour").typeName(), "Colour");
  EXPECT_EQ(type.findField("sStatic"), nullptr);
  EXPECT_EQ(type.findField("mbool"), nullptr);  // names are exact
}

TEST(CRecordTest, ReadGivesTheFieldsOwnValueAlternative) {
  Every every;
  every.mSByte = -5;
  // This and the next value are the largest of their types. Read through a signed type of the same
  // width, both would come out as -1.
  every.mUShort = 65535;
  every.mULong = 18446744073709551615ULL;
  every.mText = "text";
  every.mDate = *CDateTime::create(2021, 3, 4, 5, 6, 7);
  every.mColour = Colour::Green;
  const CRecordType& type = CRecordBuilder<Every>::type();

  // A bare -5 is an int, so in_place_type names the alternative that the field must give: the type
  // is checked along with the number.
  EXPECT_EQ(field(type, "mSByte").read(&every), CValue(std::in_place_type<int8_t>, -5));
  EXPECT_EQ(field(type, "mUShort").read(&every), CValue(std::in_place_type<uint16_t>, 65535));
  EXPECT_EQ(field(type, "mULong").read(&every), CValue(every.mULong));
  EXPECT_EQ(field(type, "mText").read(&every), CValue(std::string("text")));
  EXPECT_EQ(field(type, "mDate").read(&every), CValue(every.mDate));
  EXPECT_EQ(field(type, "mColour").read(&every), CValue(std::string("Green")));
  // None has two sources here: a text that holds no value, and a field whose kind is unsupported.
  EXPECT_TRUE(isNone(field(type, "mMaybeText").read(&every)));
  EXPECT_TRUE(field(type, "mMaybeText").isMissing(&every));
  EXPECT_TRUE(isNone(field(type, "mNumbers").read(&every)));
}

TEST(CRecordTest, AssignConvertsLooseValuesThroughCConvert) {
  Every every;
  const CRecordType& type = CRecordBuilder<Every>::type();
  CLogCapture capture;

  EXPECT_TRUE(field(type, "mInt").assign(&every, CValue(std::string("12"))));
  EXPECT_EQ(every.mInt, 12);
  EXPECT_TRUE(field(type, "mLong").assign(&every, CValue(int32_t{-3})));
  EXPECT_EQ(every.mLong, -3);
  EXPECT_TRUE(field(type, "mDouble").assign(&every, CValue(std::string("2.5"))));
  EXPECT_EQ(every.mDouble, 2.5);
  // 4000000000 lies above 2147483647, the largest int32_t, so the conversion has to cover the full
  // unsigned range.
  EXPECT_TRUE(field(type, "mUInt").assign(&every, CValue(std::string("4000000000"))));
  EXPECT_EQ(every.mUInt, 4000000000U);
  EXPECT_TRUE(field(type, "mText").assign(&every, CValue(int32_t{42})));
  EXPECT_EQ(every.mText, "42");
  EXPECT_TRUE(field(type, "mDate").assign(&every, CValue(std::string("2021-03-04 05:06:07"))));
  EXPECT_EQ(every.mDate, *CDateTime::create(2021, 3, 4, 5, 6, 7));
  EXPECT_TRUE(capture.err().empty());

  // A value that does not convert stores the default, and CConvert reports it.
  every.mByte = 9;
  // Starting from 9 shows that the failed conversion really writes 0 and does not leave the field
  // alone.
  every.mUShort = 9;
  // The byte ends at 255, so 300 does not fit, and -1 lies below the unsigned range. Assign still
  // returns true in both cases: the result says that the field was written, not that the value
  // converted. Only the two error lines tell the difference.
  EXPECT_TRUE(field(type, "mByte").assign(&every, CValue(int32_t{300})));
  EXPECT_TRUE(field(type, "mUShort").assign(&every, CValue(std::string("-1"))));
  EXPECT_EQ(every.mByte, 0);
  EXPECT_EQ(every.mUShort, 0);
  EXPECT_EQ(capture.err().size(), 2u);
}

TEST(CRecordTest, EnumerationsAndOptionalTexts) {
  Every every;
  const CRecordType& type = CRecordBuilder<Every>::type();
  const CFieldInfo& colour = field(type, "mColour");

  EXPECT_TRUE(colour.assign(&every, CValue(std::string("Red"))));
  EXPECT_EQ(every.mColour, Colour::Red);
  EXPECT_TRUE(colour.assign(&every, CValue(int32_t{2})));
  EXPECT_EQ(every.mColour, Colour::Green);
  // Enumerations behave differently from numbers: a name in the wrong case, an empty text and no
  // value at all are each refused with false, and the field keeps Green instead of falling back to
  // a default.
  for (const CValue& bad : {CValue(std::string("red")), CValue(std::string("")), CValue()}) {
    EXPECT_FALSE(colour.assign(&every, bad));
    EXPECT_EQ(every.mColour, Colour::Green);
  }
  // A value no member names reads back as its number, which assigns back.
  every.mColour = static_cast<Colour>(9);
  // The enumeration has a fixed underlying type, so 9 is a valid value of it even though no member
  // carries that number.
  EXPECT_EQ(colour.read(&every), CValue(std::string("9")));
  ASSERT_NE(colour.enumNames(), nullptr);
  EXPECT_EQ(colour.enumNames()->valueOf("Green"), 2);

  const CFieldInfo& maybe = field(type, "mMaybeText");
  // An empty text and no value stay distinct: the first leaves the field present and empty, the
  // second clears it.
  EXPECT_TRUE(maybe.assign(&every, CValue(std::string(""))));
  EXPECT_EQ(every.mMaybeText, std::optional<std::string>(""));
  EXPECT_FALSE(maybe.isMissing(&every));
  EXPECT_TRUE(maybe.assign(&every, CValue()));
  EXPECT_FALSE(every.mMaybeText.has_value());

  EXPECT_FALSE(field(type, "mNumbers").assign(&every, CValue(int32_t{1})));
}

TEST(CRecordTest, RegistryCreatesRecordsAndTheirListsByFullName) {
  CRecordObject created = CRecordRegistry::create("recordtest.Hidden");
  ASSERT_TRUE(created);
  // The typed pointer and the handle share one record, which is why the assignment through the
  // handle below is visible in secret(). Asking for a type other than the record's own gives null.
  std::shared_ptr<Hidden> hidden = created.as<Hidden>();
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->secret(), 7);
  EXPECT_EQ(created.as<Every>(), nullptr);

  // Private fields are part of the table.
  const CFieldInfo& secret = field(*created.type(), "mSecret");
  EXPECT_TRUE(secret.assign(created.get(), CValue(int32_t{11})));
  EXPECT_EQ(hidden->secret(), 11);

  // The name of a list type is the list's own name around the full name of its element.
  const CRecordType* list = CRecordRegistry::find("Assets.Scripts.CUtility.CList<recordtest.Bird>");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isList());
  // Types are compared by address: the registry and the builder must give the same table object,
  // not an equal copy.
  EXPECT_EQ(&list->elementType(), &CRecordBuilder<Bird>::type());
  CRecordObject flock = list->create();
  EXPECT_TRUE(list->listAppend(flock.get(), CRecordObject::share(std::make_shared<Bird>())));
  EXPECT_TRUE(list->listAppend(flock.get(), CRecordObject()));  // an empty element
  // A list of Bird takes no Animal, since the base is not a Bird. The size of 2 below counts the
  // bird and the empty element, so the refused one left nothing behind.
  EXPECT_FALSE(list->listAppend(flock.get(), CRecordObject::share(std::make_shared<Animal>())));
  EXPECT_EQ(list->listSize(flock.get()), 2u);

  std::string error;
  EXPECT_FALSE(CRecordRegistry::create("recordtest.Nobody", &error));
  EXPECT_NE(error.find("recordtest.Nobody"), std::string::npos);
  EXPECT_FALSE(CRecordRegistry::create("", &error));
}

// The static type of the reference is Animal, yet the handle must describe the Bird. Its address
// has to be that of the whole Bird, as fields are read and written through this untyped pointer
// together with the type. A null pointer gives an empty handle.
TEST(CRecordTest, HandlesAreTypedByTheRunTimeType) {
  Bird bird;
  Animal& animal = bird;
  CRecordObject handle = CRecordObject::ref(animal);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle.type()->fullName(), "recordtest.Bird");
  EXPECT_EQ(handle.get(), static_cast<void*>(&bird));
  EXPECT_FALSE(CRecordObject::ref(static_cast<Animal*>(nullptr)));
}

TEST(CRecordTest, ChildFieldsTakeOnlyTheirExactDeclaredType) {
  const CRecordType& type = CRecordBuilder<Holder>::type();
  EXPECT_EQ(field(type, "mAnimal").kind(), CFieldKind::Record);
  EXPECT_EQ(field(type, "mFlock").kind(), CFieldKind::List);
  EXPECT_EQ(field(type, "mShape").kind(), CFieldKind::Unsupported);  // abstract: not a record

  Holder holder;
  const CFieldInfo& animal = field(type, "mAnimal");
  EXPECT_TRUE(animal.isMissing(&holder));
  EXPECT_FALSE(animal.getChild(&holder));

  // A Bird in the Animal field is seen as a Bird, but a Bird is not stored into it.
  holder.mAnimal = std::make_shared<Bird>();
  EXPECT_EQ(animal.getChild(&holder).type()->fullName(), "recordtest.Bird");
  // Keeps the old pointer so that the refusal can be shown to leave the same object in place, not
  // merely another Bird.
  auto before = holder.mAnimal;
  EXPECT_FALSE(animal.setChild(&holder, CRecordObject::share(std::make_shared<Bird>())));
  EXPECT_EQ(holder.mAnimal, before);

  auto plain = std::make_shared<Animal>();
  EXPECT_TRUE(animal.setChild(&holder, CRecordObject::share(plain)));
  EXPECT_EQ(holder.mAnimal, plain);

  CRecordObject flock = CRecordRegistry::create("Assets.Scripts.CUtility.CList<recordtest.Bird>");
  EXPECT_TRUE(field(type, "mFlock").setChild(&holder, flock));
  EXPECT_NE(holder.mFlock, nullptr);
  // The same handle that the list field has just taken is refused by a record field.
  EXPECT_FALSE(field(type, "mBird").setChild(&holder, flock));
}

TEST(CRecordTest, TableChecksReportMisorderedAndRepeatedFields) {
  // The capture must exist before type() is called, because the errors are logged while the table
  // is being built.
  CLogCapture capture;
  const CRecordType& type = CRecordBuilder<Misordered>::type();
  EXPECT_EQ(type.fields().size(), 3u);  // the table is used as declared
  const std::vector<std::string> errors = capture.err();
  // Three entries give two errors. Entry two, mFirst, follows mSecond and is reported as
  // misordered; entry three repeats mFirst and is reported only as listed twice. The size is
  // asserted first because both errors are then read by index.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("mFirst is listed after mSecond but declared before it"),
            std::string::npos);
  EXPECT_NE(errors[1].find("mFirst is listed twice"), std::string::npos);
}

TEST(CRecordTest, RegistryRefusesASecondTypeUnderATakenName) {
  CLogCapture capture;
  const CRecordType& every = CRecordBuilder<Every>::type();
  // Only the name matches Every; the type index is that of int, and this mismatch is what makes
  // add refuse it. The lookup afterwards must still give the address of the first table.
  const CRecordType impostor("recordtest.Every", std::type_index(typeid(int)), nullptr, nullptr,
                             {}, nullptr);
  EXPECT_FALSE(CRecordRegistry::add(impostor));
  EXPECT_EQ(CRecordRegistry::find("recordtest.Every"), &every);
  EXPECT_EQ(capture.err().size(), 1u);
  EXPECT_TRUE(CRecordRegistry::add(every));  // the same type again is harmless
}

}  // namespace recordtest
