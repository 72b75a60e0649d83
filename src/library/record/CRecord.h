// Declaring a record's field table. Inside the record's class, one line per field:
//
//   class PreferencesGameOptions : public UUtility::UPreferencesSuper {
//    public:
//     bool IsSoundOn = true;
//     AS_RECORD(PreferencesGameOptions, "Assets.Scripts.AView.Pref.PreferencesGameOptions",
//               AS_FIELD(IsSoundOn));
//   };
//
// The compiler takes each field's type from its member pointer and checks that the stated
// full name is the class's own namespace and name; the table registers itself before main.
// See docs/formats.md for the supported field types.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "library/collections/CList.h"
#include "library/record/CEnumNames.h"
#include "library/record/CFieldCodec.h"
#include "library/record/CFieldInfo.h"
#include "library/record/CRecordObject.h"
#include "library/record/CRecordRegistry.h"
#include "library/record/CRecordType.h"
#include "library/record/CTypeName.h"

namespace Assets::Scripts::CUtility {

template <class T>
class CRecordBuilder;

// A record type: a class with a table declared by AS_RECORD.
// (The table's functions are hidden friends of the record, found through the builder type.)
template <class T>
concept CIsRecord = requires(CRecordBuilder<T>& pBuilder, const CRecordBuilder<T>* pTag) {
  { asRecordFullName(pTag) } -> std::convertible_to<std::string_view>;
  asDescribeRecord(pBuilder);
};

// The dotted full name a record's table states.
template <CIsRecord T>
constexpr std::string_view recordFullName() {
  return asRecordFullName(static_cast<const CRecordBuilder<T>*>(nullptr));
}

template <class T>
struct CIsSharedPtr : std::false_type {};
template <class T>
struct CIsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A list of records: elements held by shared pointer, an element type with a table.
// clang-format off
template <class L>
concept CHasSharedElements =
    requires { typename L::value_type; } && CIsSharedPtr<typename L::value_type>::value;

template <class L>
concept CIsRecordList =
    CHasSharedElements<L> && CIsRecord<typename L::value_type::element_type> &&
    requires(const L& pList) {
      { pList.size() } -> std::convertible_to<size_t>;
      { pList[size_t{0}] } -> std::convertible_to<const typename L::value_type&>;
    };
// clang-format on

// The list type every registered record gets registered with, for the Mml3 list format.
template <class T>
using CRecordList = CList<std::shared_ptr<T>>;

// Builds and registers the description of T once, on first use.
template <class T>
class CRecordBuilder {
 public:
  // The table entry for the member MemberPtr (of T or of a base of T).
  template <auto MemberPtr>
  static CFieldInfo field(std::string_view pName);

  void fields(std::initializer_list<CFieldInfo> pFields) { mFields.assign(pFields); }

  // T's description, built and registered on the first call.
  static const CRecordType& type();

 private:
  std::vector<CFieldInfo> mFields;
};

// Builds and registers the description of a list type of records, once, on first use.
template <class L>
class CRecordListBuilder {
 public:
  static const CRecordType& type();
};

// Registers T before main: the static member AS_RECORD declares in T.
template <class T>
struct CRecordAutoRegister {
  CRecordAutoRegister() { CRecordBuilder<T>::type(); }
};

// Checks a freshly built table (fields in declaration order, unique names) and reports
// what is wrong with "[Error]" lines; the table is used as declared either way.
void checkRecordTable(const CRecordType& pType);

namespace record_detail {

template <class M>
struct MemberPointer {
  static constexpr bool isMember = false;
  using Member = void;
  using Class = void;
};
template <class M, class C>
struct MemberPointer<M C::*> {
  static constexpr bool isMember = true;
  using Member = M;
  using Class = C;
};

template <class P>
constexpr CFieldKind childKind() {
  if constexpr (CIsRecordList<P>) {
    return CFieldKind::List;
  } else if constexpr (CIsRecord<P> && !std::is_abstract_v<P>) {
    return CFieldKind::Record;
  } else {
    return CFieldKind::Unsupported;
  }
}

template <class M>
struct Declared {
  using Type = M;
};
template <class P>
struct Declared<std::shared_ptr<P>> {
  using Type = P;
};

template <class M>
constexpr CFieldKind kindOf() {
  if constexpr (CIsSharedPtr<M>::value) {
    return childKind<typename M::element_type>();
  } else {
    return CFieldCodec<M>::kind;
  }
}

// The run-time type of a polymorphic object when it is registered, else the static type.
template <class P>
const CRecordType* typeOf(const P& pObject, void*& pAddress) {
  if constexpr (std::is_polymorphic_v<P>) {
    if (typeid(pObject) != typeid(P)) {
      if (const CRecordType* dynamicType =
              CRecordRegistry::find(std::type_index(typeid(pObject)))) {
        pAddress = dynamic_cast<void*>(const_cast<P*>(&pObject));
        return dynamicType;
      }
    }
  }
  pAddress = const_cast<P*>(&pObject);
  if constexpr (CIsRecordList<P>) {
    return &CRecordListBuilder<P>::type();
  } else if constexpr (CIsRecord<P>) {
    return &CRecordBuilder<P>::type();
  } else {
    return CRecordRegistry::find(std::type_index(typeid(P)));
  }
}

template <class T>
[[noreturn]] void throwPointer(void* pObject) {
  throw static_cast<T*>(pObject);
}

template <class T>
std::shared_ptr<void> factory() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return std::make_shared<T>();
  }
}

std::string listTypeName(std::string_view pListTemplate, std::string_view pElementName);

}  // namespace record_detail

template <class T>
CRecordObject CRecordObject::ref(T& pObject) {
  using P = std::remove_const_t<T>;
  void* address = nullptr;
  const CRecordType* type = record_detail::typeOf<P>(pObject, address);
  if (type == nullptr) return {};
  return CRecordObject(type, std::shared_ptr<void>(std::shared_ptr<void>(), address));
}

template <class T>
CRecordObject CRecordObject::share(const std::shared_ptr<T>& pObject) {
  if (pObject == nullptr) return {};
  void* address = nullptr;
  const CRecordType* type = record_detail::typeOf<std::remove_const_t<T>>(*pObject, address);
  if (type == nullptr) return {};
  return CRecordObject(type, std::shared_ptr<void>(pObject, address));
}

template <class T>
std::shared_ptr<T> CRecordObject::as() const {
  if (mType == nullptr || mType->typeIndex() != std::type_index(typeid(T))) return nullptr;
  return std::static_pointer_cast<T>(mObject);
}

template <class T>
std::shared_ptr<T> CRecordObject::asBase() const {
  if (!*this) return nullptr;
  if (mType->typeIndex() == std::type_index(typeid(T))) return std::static_pointer_cast<T>(mObject);
  try {
    mType->throwPointer(mObject.get());
  } catch (T* pBase) {
    return std::shared_ptr<T>(mObject, pBase);
  } catch (...) {
  }
  return nullptr;
}

template <class T>
template <auto MemberPtr>
CFieldInfo CRecordBuilder<T>::field(std::string_view pName) {
  using Pointer = record_detail::MemberPointer<decltype(MemberPtr)>;
  static_assert(Pointer::isMember,
                "AS_FIELD: only instance fields have a place in the table (not static ones)");
  using M = typename Pointer::Member;
  static_assert(std::is_base_of_v<typename Pointer::Class, T>,
                "AS_FIELD: the field must belong to the record or one of its bases");
  static_assert(!std::is_enum_v<M> || CHasEnumNames<M>,
                "AS_FIELD: declare the enumeration's member names with AS_ENUM_NAMES");
  constexpr CFieldKind kind = record_detail::kindOf<M>();

  CFieldAccess access;
  access.read = [](const void* pRecord) -> CValue {
    if constexpr (kind < CFieldKind::Record) {
      return CFieldCodec<M>::read(static_cast<const T*>(pRecord)->*MemberPtr);
    } else {
      return CValue();
    }
  };
  access.assign = [](void* pRecord, const CValue& pValue) -> bool {
    if constexpr (kind < CFieldKind::Record) {
      return CFieldCodec<M>::assign(static_cast<T*>(pRecord)->*MemberPtr, pValue);
    } else {
      return false;
    }
  };
  access.isMissing = [](const void* pRecord) -> bool {
    const M& value = static_cast<const T*>(pRecord)->*MemberPtr;
    if constexpr (CIsSharedPtr<M>::value) {
      return value == nullptr;
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
      return !value.has_value();
    } else {
      return false;
    }
  };
  if constexpr (kind == CFieldKind::Record || kind == CFieldKind::List) {
    using P = typename M::element_type;
    access.getChild = [](const void* pRecord) -> CRecordObject {
      return CRecordObject::share(static_cast<const T*>(pRecord)->*MemberPtr);
    };
    access.setChild = [](void* pRecord, const CRecordObject& pChild) -> bool {
      M& value = static_cast<T*>(pRecord)->*MemberPtr;
      if (!pChild) {
        value.reset();
        return true;
      }
      if (pChild.type()->typeIndex() != std::type_index(typeid(P))) return false;
      value = std::static_pointer_cast<P>(pChild.shared());
      return true;
    };
  } else {
    access.getChild = [](const void*) { return CRecordObject(); };
    access.setChild = [](void*, const CRecordObject&) { return false; };
  }

  const CEnumNames* enumNames = nullptr;
  if constexpr (std::is_enum_v<M>) enumNames = &asEnumNames(M{});

  using Declared = std::conditional_t<kind == CFieldKind::Record || kind == CFieldKind::List,
                                      typename record_detail::Declared<M>::Type, M>;
  int64_t offset = -1;
  using OwnPointer = M T::*;
  if constexpr (sizeof(OwnPointer) == sizeof(std::ptrdiff_t)) {
    offset = std::bit_cast<std::ptrdiff_t>(static_cast<OwnPointer>(MemberPtr));
  }
  return CFieldInfo(pName, kind, CTypeName::simple<Declared>(), std::type_index(typeid(Declared)),
                    access, enumNames, offset);
}

template <class T>
const CRecordType& CRecordBuilder<T>::type() {
  // Built once and kept for the whole process (the registry refers to it by address).
  static const CRecordType* const sType = [] {
    CRecordBuilder builder;
    asDescribeRecord(builder);
    auto* type = new CRecordType(std::string(recordFullName<T>()), std::type_index(typeid(T)),
                                 &record_detail::factory<T>, &record_detail::throwPointer<T>,
                                 std::move(builder.mFields), nullptr);
    checkRecordTable(*type);
    CRecordRegistry::add(*type);
    CRecordListBuilder<CRecordList<T>>::type();
    return type;
  }();
  return *sType;
}

template <class L>
const CRecordType& CRecordListBuilder<L>::type() {
  using E = typename L::value_type::element_type;
  static const CRecordType::ListAccess sAccess{
      .elementType = []() -> const CRecordType& { return CRecordBuilder<E>::type(); },
      .size =
          [](const void* pList) {
            return static_cast<size_t>(static_cast<const L*>(pList)->size());
          },
      .at =
          [](const void* pList, size_t pIndex) {
            return CRecordObject::share((*static_cast<const L*>(pList))[pIndex]);
          },
      .append = [](void* pList, const CRecordObject& pElement) -> bool {
        std::shared_ptr<E> element;
        if (pElement) {
          element = pElement.asBase<E>();
          if (element == nullptr) return false;
        }
        L& list = *static_cast<L*>(pList);
        if constexpr (requires { list.push_back(element); }) {
          list.push_back(std::move(element));
        } else {
          list.add(std::move(element));
        }
        return true;
      },
  };
  static const CRecordType* const sType = [] {
    const std::string_view qualified = CTypeName::qualified<L>();
    auto* type = new CRecordType(
        record_detail::listTypeName(qualified.substr(0, qualified.find('<')), recordFullName<E>()),
        std::type_index(typeid(L)), &record_detail::factory<L>, &record_detail::throwPointer<L>,
        {}, &sAccess);
    CRecordRegistry::add(*type);
    return type;
  }();
  return *sType;
}

}  // namespace Assets::Scripts::CUtility

// Declares the field table of the class Cls inside its body, in any access section (the
// table's functions are friends); see the head of this file.
#define AS_RECORD(Cls, FullName, ...)                                                        \
  using AsSelf = Cls;                                                                        \
  static_assert(::Assets::Scripts::CUtility::CTypeName::isDottedNameOf<Cls>(FullName),       \
                "AS_RECORD: the full name must be the class's namespace and name, dotted");  \
  friend constexpr std::string_view asRecordFullName(                                        \
      const ::Assets::Scripts::CUtility::CRecordBuilder<Cls>*) {                             \
    return FullName;                                                                         \
  }                                                                                          \
  friend void asDescribeRecord(::Assets::Scripts::CUtility::CRecordBuilder<Cls>& pBuilder) { \
    pBuilder.fields({__VA_ARGS__});                                                          \
  }                                                                                          \
  inline static const ::Assets::Scripts::CUtility::CRecordAutoRegister<Cls> asRecordRegistrar {}

// One entry of an AS_RECORD table: the field named name, declared in the record or a base.
#define AS_FIELD(name) \
  ::Assets::Scripts::CUtility::CRecordBuilder<AsSelf>::field<&AsSelf::name>(#name)
