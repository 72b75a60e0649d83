// Records the Mml fuzz targets read into: every value kind, an enumeration, a record child,
// a list child and a base-class child, so that every branch of the readers is reachable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/record/CRecord.h"

namespace fuzz {

using namespace Assets::Scripts::CUtility;

enum class Kind : int32_t { None = 0, One = 1, Two = 2 };
AS_ENUM_NAMES(Kind, None, One, Two);

struct Leaf {
  virtual ~Leaf() = default;
  bool b = false;
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string s;
  std::optional<std::string> o;
  CDateTime t;
  Kind k = Kind::None;
  AS_RECORD(Leaf, "fuzz.Leaf", AS_FIELD(b), AS_FIELD(i8), AS_FIELD(u8), AS_FIELD(i16),
            AS_FIELD(u16), AS_FIELD(i32), AS_FIELD(u32), AS_FIELD(i64), AS_FIELD(u64), AS_FIELD(f),
            AS_FIELD(d), AS_FIELD(s), AS_FIELD(o), AS_FIELD(t), AS_FIELD(k));
};

struct Branch : Leaf {
  std::shared_ptr<Leaf> leaf;
  AS_RECORD(Branch, "fuzz.Branch", AS_FIELD(i32), AS_FIELD(leaf));
};

struct Root {
  int32_t n = 0;
  std::string name;
  std::shared_ptr<Leaf> leaf;
  std::shared_ptr<Branch> branch;
  std::shared_ptr<CRecordList<Leaf>> leaves;
  std::shared_ptr<CRecordList<Branch>> branches;
  AS_RECORD(Root, "fuzz.Root", AS_FIELD(n), AS_FIELD(name), AS_FIELD(leaf), AS_FIELD(branch),
            AS_FIELD(leaves), AS_FIELD(branches));
};

// Reads the text and writes what it got, three times over: from the second cycle on the
// text must not change any more (the first may still drop what the reader could not use,
// such as elements that could not be rebuilt). Aborts (a finding) when it does.
template <class Read, class Write>
void checkStable(std::string_view pText, Read&& pRead, Write&& pWrite) {
  const CRecordObject first = pRead(pText);
  if (!first) return;
  const std::optional<std::string> once = pWrite(first);
  const std::optional<std::string> twice = pWrite(pRead(once.value_or("")));
  const std::optional<std::string> thrice = pWrite(pRead(twice.value_or("")));
  if (twice != thrice) __builtin_trap();
}

}  // namespace fuzz
