// The callback types shared by every layer: plain std::function aliases that take one
// argument (or none) and return nothing. Other callbacks are argument-less DelegateVoid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Assets::Scripts::CUtility {

using DelegateVoid = std::function<void()>;
using DelegateString = std::function<void(const std::string& pStr)>;
using DelegateSelect = std::function<void(int pIndex)>;
using DelegateInt = std::function<void(int pInt)>;
using DelegateBoolean = std::function<void(bool pBool)>;
using DelegateLong = std::function<void(std::int64_t pLong)>;

}  // namespace Assets::Scripts::CUtility
