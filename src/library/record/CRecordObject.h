// A record object of any registered type, seen through its type's field table: the handle the
// serializers and preference records pass around instead of a typed pointer. It either owns
// the object (create, child fields) or only refers to one the caller keeps alive (ref).
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Assets::Scripts::CUtility {

class CRecordType;

class CRecordObject {
 public:
  CRecordObject() = default;
  CRecordObject(const CRecordType* pType, std::shared_ptr<void> pObject)
      : mType(pType), mObject(std::move(pObject)) {}

  // A non-owning handle on pObject, typed by its run-time type when that is registered
  // (a derived record seen through its base), else by T. Empty when T is not registered.
  // A handle on a const object does not keep it const: the serializers only read through it.
  // (These templates are defined in CRecord.h.)
  template <class T>
  static CRecordObject ref(T& pObject);
  template <class T>
  static CRecordObject ref(T* pObject) {
    return pObject == nullptr ? CRecordObject() : ref(*pObject);
  }
  // An owning handle on a shared object, typed the same way.
  template <class T>
  static CRecordObject share(const std::shared_ptr<T>& pObject);

  const CRecordType* type() const { return mType; }
  void* get() const { return mObject.get(); }
  const std::shared_ptr<void>& shared() const { return mObject; }
  explicit operator bool() const { return mType != nullptr && mObject != nullptr; }

  // The object as a T when its run-time type is exactly T, else none.
  template <class T>
  std::shared_ptr<T> as() const;
  // The object as a T when its run-time type is T or derives from T, else none.
  template <class T>
  std::shared_ptr<T> asBase() const;

 private:
  const CRecordType* mType = nullptr;
  std::shared_ptr<void> mObject;
};

}  // namespace Assets::Scripts::CUtility
