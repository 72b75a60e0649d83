// A box holding one value of T (T's default until set); the value boxes derive from it.
#pragma once

#include <utility>

namespace Assets::Scripts::CUtility {

template <class T>
class CGenericT {
 public:
  CGenericT() = default;
  explicit CGenericT(T pT) : mValue(std::move(pT)) {}
  virtual ~CGenericT() = default;

  void setValue(T pT) { mValue = std::move(pT); }
  const T& getValue() const { return mValue; }

  T mValue{};
};

}  // namespace Assets::Scripts::CUtility
