// The copy number the engine writes into a copied object's name: "Thumb (12)" gives 12.
#pragma once

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::UUtility {

class UGameObjectUtil {
 public:
  // -1 for an empty name; the text between the first "(" and the last ")" converted with
  // CConvert.toInt (0, with an error line, when it is not a number or there are no such
  // parentheses).
  static std::int32_t getIndexParseName(std::string_view pGameObject_Name);
};

}  // namespace Assets::Scripts::UUtility
