// Key names: every key reads back from its own name, in any case; other text names no key.
#include "engine/input/Key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(KeyTest, EveryKeyHasItsOwnNameAndReadsBackFromIt) {
  std::set<std::string> seen;
  // Index 0 is left out of the round trip, and a key added to the enum is covered as soon as
  // kKeyCount grows with it.
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    const std::string name(keyName(key));
    // insert reports false when the name is already in the set, so a shared name is caught here by
    // itself, whichever of the two keys the lookup returns.
    EXPECT_TRUE(seen.insert(name).second) << "two keys named " << name;
    EXPECT_EQ(keyFromName(name), key) << name;
  }
}

TEST(KeyTest, NamesAreReadIgnoringCase) {
  struct Case {
    const char* name;
    // nullopt marks text that must name no key; inner spaces count, so "Left Shift" is a key and
    // "LeftShift" is not.
    std::optional<Key> key;
  } cases[] = {{"Return", Key::Return},
               {"return", Key::Return},
               {"Left Shift", Key::LeftShift},
               {"keypad enter", Key::KeypadEnter},
               {"a", Key::A},
               {"7", Key::Num7},
               {"F11", Key::F11},
               {"f1", Key::F1},
               {"Enter", std::nullopt},
               {"", std::nullopt},
               {"F13", std::nullopt},
               {"Unknown", std::nullopt},
               {"LeftShift", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace engine
