// Records shared by the Mml serializer tests: one with every value kind, a small one, and
// a root with record and list children (including a base-class field and an interface).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/record/CRecord.h"

namespace mmltest {

using namespace Assets::Scripts::CUtility;

enum class Mood : int32_t { None = 0, Happy = 1, Sleepy = 2 };
AS_ENUM_NAMES(Mood, None, Happy, Sleepy);

struct Sample {
  int32_t mInt = 0;
  std::optional<std::string> mText;
  bool mBool = false;
  CDateTime mDate;
  AS_RECORD(Sample, "mmltest.Sample", AS_FIELD(mInt), AS_FIELD(mText), AS_FIELD(mBool),
            AS_FIELD(mDate));
  bool operator==(const Sample&) const = default;
};

struct Every {
  int8_t mSByte = 0;
  uint8_t mByte = 0;
  int16_t mShort = 0;
  int32_t mInt = 0;
  int64_t mLong = 0;
  uint16_t mUShort = 0;
  uint32_t mUInt = 0;
  uint64_t mULong = 0;
  float mFloat = 0;
  double mDouble = 0;
  bool mBool = false;
  std::string mText = "constructed";
  std::optional<std::string> mMaybe = "constructed";
  CDateTime mDate;
  Mood mMood = Mood::Sleepy;
  std::vector<int> mNumbers;
  AS_RECORD(Every, "mmltest.Every", AS_FIELD(mSByte), AS_FIELD(mByte), AS_FIELD(mShort),
            AS_FIELD(mInt), AS_FIELD(mLong), AS_FIELD(mUShort), AS_FIELD(mUInt), AS_FIELD(mULong),
            AS_FIELD(mFloat), AS_FIELD(mDouble), AS_FIELD(mBool), AS_FIELD(mText), AS_FIELD(mMaybe),
            AS_FIELD(mDate), AS_FIELD(mMood), AS_FIELD(mNumbers));
  bool operator==(const Every&) const = default;
};

struct Pet {
  virtual ~Pet() = default;
  std::string mName;
  int32_t mAge = 0;
  AS_RECORD(Pet, "mmltest.Pet", AS_FIELD(mName), AS_FIELD(mAge));
  bool operator==(const Pet& pOther) const { return mName == pOther.mName && mAge == pOther.mAge; }
};

struct Cat : Pet {
  bool mPurrs = true;
  AS_RECORD(Cat, "mmltest.Cat", AS_FIELD(mName), AS_FIELD(mAge), AS_FIELD(mPurrs));
};

struct Toy {
  virtual ~Toy() = default;
  virtual bool squeaks() const = 0;
};

struct Home {
  std::string mOwner;
  int32_t mRooms = 0;
  std::shared_ptr<Sample> mSample;
  std::shared_ptr<CRecordList<Pet>> mPets;
  std::shared_ptr<Pet> mFavourite;            // may hold a Cat: written, but not restored
  std::shared_ptr<Toy> mToy;                  // an interface: never written
  std::shared_ptr<Sample> mMissing;           // left empty
  std::shared_ptr<CRecordList<Pet>> mNoPets;  // left empty
  AS_RECORD(Home, "mmltest.Home", AS_FIELD(mOwner), AS_FIELD(mRooms), AS_FIELD(mSample),
            AS_FIELD(mPets), AS_FIELD(mFavourite), AS_FIELD(mToy), AS_FIELD(mMissing),
            AS_FIELD(mNoPets));
};

}  // namespace mmltest
