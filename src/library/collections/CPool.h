// Object pools that keep handed-back objects for reuse. An object belongs to the caller
// from getFromPool() until backToPool(); from then on the pool owns it (std::unique_ptr
// makes that exact, so an object cannot be handed back twice). Safe to share between
// threads: every change of the idle list, and the creation of a fresh object on a miss,
// happens under the pool's lock.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "library/log/CDebugMode.h"

namespace Assets::Scripts::CUtility {

namespace detail {

// The idle list and its lock, shared by both pool kinds.
template <class T>
class CPoolIdleList {
 public:
  virtual ~CPoolIdleList() = default;

  // Appends pT to the idle list; a missing object is reported and not added.
  virtual void backToPool(std::unique_ptr<T> pT) {
    if (!pT) {
      CDebugMode::checkThrowDevelopNewError("object cannot be null.");
      return;
    }
    std::lock_guard lock(mMutex);
    mListUseable.push_back(std::move(pT));
  }

  // The idle objects, longest idle first. Read it while no other thread changes the pool.
  virtual const std::deque<std::unique_ptr<T>>& ListUseable() const { return mListUseable; }

  virtual void clear() {
    std::lock_guard lock(mMutex);
    mListUseable.clear();
  }

 protected:
  std::mutex mMutex;
  std::deque<std::unique_ptr<T>> mListUseable;
};

}  // namespace detail

// A pool of one kind of object; derived pools say how a fresh one is made.
template <class T>
class CPool : public detail::CPoolIdleList<T> {
 public:
  virtual std::unique_ptr<T> getNewObject() = 0;

  // The longest-idle object, or a fresh one from getNewObject() when none is idle.
  virtual std::unique_ptr<T> getFromPool() {
    std::lock_guard lock(this->mMutex);
    if (this->mListUseable.empty()) return getNewObject();
    auto t = std::move(this->mListUseable.front());
    this->mListUseable.pop_front();
    return t;
  }
};

// One pool for objects of several concrete kinds derived from T, asked for by kind.
template <class T>
class CPoolPlus : public detail::CPoolIdleList<T> {
  static_assert(std::is_polymorphic_v<T>, "CPoolPlus tells kinds apart by run-time type");

 public:
  virtual std::unique_ptr<T> getNewObject(std::type_index pType) = 0;

  // The first idle object whose exact run-time type is pType, else a fresh one.
  virtual std::unique_ptr<T> getFromPool(std::type_index pType) {
    std::lock_guard lock(this->mMutex);
    auto& idle = this->mListUseable;
    for (auto it = idle.begin(); it != idle.end(); ++it) {
      if (std::type_index(typeid(**it)) == pType) {
        auto t = std::move(*it);
        idle.erase(it);
        return t;
      }
    }
    return getNewObject(pType);
  }

  // A fresh object, bypassing the idle list.
  std::unique_ptr<T> getNewObject_NoPool(std::type_index pType) { return getNewObject(pType); }
};

}  // namespace Assets::Scripts::CUtility
