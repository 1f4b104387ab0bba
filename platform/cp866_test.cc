/*
 * Checks the conversions against each other and against bytes written out by hand. The round trip
 * covers all 256 codes, while the tables pin particular characters, so a mistake made alike in
 * both directions would still show for those.
 */
#include "platform/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string Narrow(const std::wstring& wide) {
  // One byte per unit is the most the call writes; a surrogate pair takes two units but gives one
  // byte, so the string is then cut to the returned count.
  std::string out(wide.size(), '\0');
  out.resize(Cp866FromWide(wide.data(), wide.size(), out.data()));
  return out;
}

TEST(Cp866Test, EveryByteComesBackFromItsCharacter) {
  for (int code = 0; code < 256; ++code) {
    char byte = static_cast<char>(code);
    wchar_t wide = WideFromCp866(byte);
    char back = '\0';
    ASSERT_EQ(Cp866FromWide(&wide, 1, &back), 1u);
    // This also proves that no two bytes share a character, since one of them would come back as
    // the other.
    EXPECT_EQ(back, byte) << code;
  }
}

TEST(Cp866Test, NamesAndTextsInBothDirections) {
  const struct {
    std::wstring wide;
    std::string cp866;
  } cases[] = {
      {L"in.txt", "in.txt"},
      {L"\x0410\x042F\x0430\x043F\x0440\x044F", "\x80\x9F\xA0\xAF\xE0\xEF"},
      {L"\x0401\x0451\x2116\x00A0", "\xF0\xF1\xFC\xFF"},
      {L"\x2554\x2550\x2557\x2591\x2588", "\xC9\xCD\xBB\xB0\xDB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Narrow(c.wide), c.cp866);
    std::wstring wide;
    for (char byte : c.cp866) wide += WideFromCp866(byte);
    EXPECT_EQ(wide, c.wide);
  }
}

TEST(Cp866Test, CharacterTheCodePageLacksIsOneQuestionMark) {
  const struct {
    std::wstring wide;
    std::string cp866;
  } cases[] = {
      {L"r\x00E9sum\x00E9", "r?sum?"},
      {L"\x20AC", "?"},
      {L"a\xD83D\xDE00" L"b", "a?b"},  // one character in two units
      {L"a\xD83D", "a?"},              // half a pair at the end
      {L"\xDE00\xD83D" L"c", "??c"},  // halves in the wrong order
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow(c.wide), c.cp866);
}

TEST(Cp866Test, EachByteInUtf8TakesTheLengthItsCharacterNeeds) {
  const struct {
    char byte;
    std::string utf8;
  } cases[] = {
      {'\0', std::string(1, '\0')},
      {'z', "z"},
      {'\x80', "\xD0\x90"},      // А
      {'\xFF', "\xC2\xA0"},      // no-break space
      {'\xB0', "\xE2\x96\x91"},  // light shade
      {'\xFC', "\xE2\x84\x96"},  // numero sign
  };
  for (const auto& c : cases) {
    char out[3] = {};
    // The bytes are in out before the string copies them, as both arguments are evaluated before
    // the constructor runs.
    std::string got(out, Utf8FromCp866(c.byte, out));
    EXPECT_EQ(got, c.utf8) << static_cast<unsigned>(
        static_cast<unsigned char>(c.byte));
  }
}

}  // namespace
}  // namespace platform
