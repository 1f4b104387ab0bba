/*
 * Passes byte strings through Shown and compares each result byte for byte, so the characters that
 * must survive are held as firmly as those that must be replaced.
 */
#include "tools/jury_kit/jury_message.h"

#include <gtest/gtest.h>

namespace {

// What a terminal would obey becomes '?'; every other character, in any
// script, stays as it was given.
TEST(ShownTest, ControlCharactersOfBothRangesShowAsQuestionMarks) {
  struct Case {
    const char* label;
    std::string given;
    std::string shown;
  };
  // A C1 control written as two UTF-8 bytes gives one '?', not two. The literal in the CSI row is
  // split because a hex escape takes in every hex digit after it, so 31 would join \x9b.
  const Case cases[] = {
      {"plain ASCII", "tests/01.in", "tests/01.in"},
      {"Cyrillic, continuation bytes 0x80..0x9F among them", "выход/р.txt", "выход/р.txt"},
      {"C0 escape and bell", "a\x1b]0;title\x07z", "a?]0;title?z"},
      {"DEL", "a\x7fz", "a?z"},
      {"CSI in UTF-8", "a\xc2\x9b" "31mz", "a?31mz"},
      {"OSC and ST in UTF-8", "\xc2\x9d" "0;t\xc2\x9c", "?0;t?"},
      {"the first and last C1", "\xc2\x80\xc2\x9f", "??"},
      {"no-break space, the first character past C1", "a\xc2\xa0z", "a\xc2\xa0z"},
      {"a lone CSI byte, as an 8-bit terminal reads it", "a\x9bz", "a?z"},
      {"a lone Latin-1 letter", "caf\xe9", "caf\xe9"},
      {"Л, whose second byte is 0x9B", "\xd0\x9b", "\xd0\x9b"},
      {"a cut character: its lead stays, the lone 0x9B goes", "\xe2\x9b", "\xe2?"},
      {"a four-byte character", "\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.given), c.shown) << c.label;
}

}  // namespace
