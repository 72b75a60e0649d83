// CStringFormat: a class with no members, kept so that the text helpers of the library
// have the same set of names everywhere; the formatting itself lives in UStringFormatUtil.
#pragma once

namespace Assets::Scripts::CUtility {

class CStringFormat {};

}  // namespace Assets::Scripts::CUtility
