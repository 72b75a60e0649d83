// The system's ordered list: a std::vector<T> (so it empties and grows like one) with the
// forgiving accessors the rest of the code relies on. get() out of range warns on the
// standard output and yields T's default instead of failing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

template <class T>
class CList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  void add(const T& pT) { this->push_back(pT); }
  void add(T&& pT) { this->push_back(std::move(pT)); }

  // The element at pIndex, or T{} with the line "[Warnning] IndexOutOfBounds CList.get
  // pIndex:N" on the standard output when pIndex is outside 0 .. count - 1.
  T get(int pIndex) const {
    if (!containsKey(pIndex)) {
      CLog::w("[Warnning] IndexOutOfBounds CList.get pIndex:" + std::to_string(pIndex));
      return T{};
    }
    return (*this)[static_cast<std::size_t>(pIndex)];
  }

  bool containsKey(int pKeyIndex) const {
    return pKeyIndex >= 0 && static_cast<std::size_t>(pKeyIndex) < this->size();
  }
  bool containsValue(const T& pT) const {
    return std::find(this->begin(), this->end(), pT) != this->end();
  }
  int getCount() const { return static_cast<int>(this->size()); }
};

}  // namespace Assets::Scripts::CUtility
