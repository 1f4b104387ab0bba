#include "tools/jury_kit/token_cursor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Token {
  std::string text;
  size_t line;
  size_t column;
  bool operator==(const Token&) const = default;
};

std::vector<Token> Tokens(TokenCursor& cursor) {
  std::vector<Token> tokens;
  for (cursor.SkipBlanks(); !cursor.AtEnd(); cursor.SkipBlanks()) {
    const FilePlace place = cursor.place();
    const TextView token = cursor.TakeToken();
    tokens.push_back({std::string(token.data, token.length), place.line, place.column});
  }
  return tokens;
}

TEST(TokenCursorTest, AFileReadInBlocksGivesWhatTheWholeFileGives) {
  // Tokens across the block boundaries, a long blank run, a word past the
  // checker's longest, and the end at the first 26.
  std::string bytes = "12 a1\r\n";
  bytes += std::string(65536 - bytes.size() - 1, ' ') + "b1\n\t" + std::string(300, 'x');
  bytes += std::string(70000, '\n') + "c1 \x1a d1";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
  std::rewind(file.get());

  TokenCursor whole(TextView(bytes.data(), bytes.size()));
  TokenCursor blocks(file.get());
  const std::vector<Token> expected = Tokens(whole);
  EXPECT_EQ(Tokens(blocks), expected);
  ASSERT_EQ(expected.size(), 6u);
  EXPECT_EQ(expected[2], (Token{"b1", 2, 65529}));
  // Cut one byte past the longest word: the check's reading ends there.
  EXPECT_EQ(expected[3].text.size(), kWordCapacity + 1);
  EXPECT_EQ(expected[5], (Token{"c1", 70003, 1}));
}

}  // namespace
