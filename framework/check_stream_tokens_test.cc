/*
 * Checks how words and integers are cut from a CheckStream and which message a bad token gives.
 * Most cases open an output with given bytes, then either compare the value read or pass the read
 * to Fault, which expects the run to end and returns the console text for comparison. The
 * look-ahead is often checked as well, because each read leaves its stop character for the next
 * read to skip. Loops call Restart before each case, as a fault ends the run it happens in.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "framework/check_stream.h"
#include "test_support/checker_fixture.h"

namespace {

class TokensTest : public CheckerFixture {
 protected:
  // Runs a read that must end the run; the comment line it reported.
  std::string Fault(const std::function<void()>& read, int status = 2) {
    // Status 2 is what a format fault in the output gives; a fault in the jury's file is passed 5
    // instead.
    EXPECT_EQ(Run(read), status);
    return machine.consoleText;
  }
};

std::string Rejected(const std::string& token) {
  // The token goes in as raw bytes, outside Cp866, since it already stands for what the file
  // holds.
  return Cp866("PE Неверный формат вывода Вместо \"") + token +
         Cp866("\" ожидалось целое число") + " \r\n";
}

struct LongintCase {
  const char* token;
  std::optional<int32_t> value;  // none: rejected
};

// Hexadecimal tokens fill 32 bits and wrap: $FFFFFFFF is -1, its negation is 1, and -$80000000
// comes back to INT32_MIN. Decimal ones must fit as written, so 2147483648 is rejected. Leading
// zeros do not count towards overflow in either form.
const LongintCase kLongints[] = {
    {"0", 0}, {"-0", 0}, {"+0", 0}, {"+007", 7},
    {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
    {"0000000000000000000042", 42}, {"$1A", 26}, {"$1a", 26}, {"+$1A", 26},
    {"$aBc", 0xABC}, {"-$10", -16}, {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1}, {"$80000000", INT32_MIN}, {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1}, {"$000000000FF", 255},
    {"2147483648", {}}, {"-2147483649", {}}, {"99999999999", {}},
    {"$100000000", {}}, {"+", {}}, {"-", {}}, {"$", {}}, {"+$", {}},
    {"--1", {}}, {"+-1", {}}, {"$-1", {}}, {"1-", {}}, {"12a", {}},
    {"1.0", {}}, {"1e5", {}}, {"0x10", {}}, {"1,2", {}}, {"$1G", {}},
    {"\x80" "1", {}},
};

TEST_F(TokensTest, IntegerSyntax) {
  for (const LongintCase& c : kLongints) {
    Restart();
    // The blanks in front exercise the read's own skip; the line feed behind gives the token a
    // stop character to leave in place.
    OpenOutput(std::string(" \r\n\t") + c.token + "\n");
    if (c.value) {
      EXPECT_EQ(outputStream.ReadLongint(), *c.value) << c.token;
      EXPECT_EQ(outputStream.current, '\n') << "the blank stays: " << c.token;
    } else {
      EXPECT_EQ(Fault([] { outputStream.ReadLongint(); }), Rejected(c.token))
          << c.token;
    }
  }
}

TEST_F(TokensTest, RejectedTokenShowsControlBytesAsQuestionMarks) {
  // Any byte but the blanks joins a token; quoted raw, it would reach the
  // judge's terminal and the result file's lines.
  struct ShownCase {
    std::string token;
    std::string shown;
  } const cases[] = {
      {std::string("1\0" "2", 3), "1?2"},
      {"1\f2\v3", "1?2?3"},
      {"\x1b]0;x\a\x1b[2J\x1b[31mACCEPTED", "?]0;x??[2J?[31mACCEPTED"},
      {"\x1f\x7f~!", "?" "?~!"},
      // Code page 866 letters stay.
      {"\x80\xa0\xef\xf1\xff", "\x80\xa0\xef\xf1\xff"},
  };
  // Only the quoted text changes. Bytes below the space and 0x7f become question marks, while '~'
  // and bytes from 0x80 up pass, so an escape sequence loses its lead byte and keeps its printable
  // rest.
  for (const ShownCase& c : cases) {
    Restart();
    OpenOutput(c.token);
    EXPECT_EQ(Fault([] { outputStream.ReadLongint(); }), Rejected(c.shown))
        << c.shown;
  }
}

TEST_F(TokensTest, SixteenBitBounds) {
  // The value is judged after the 32-bit conversion: $FFFF is 65535 and too large, while $FFFF8000
  // is already -32768 and fits.
  struct IntegerCase {
    const char* token;
    std::optional<int16_t> value;
  } const cases[] = {
      {"32767", 32767},         {"-32768", -32768},  {"$FFFFFFFF", -1},
      {"$FFFF8000", -32768},    {"32768", {}},       {"-32769", {}},
      {"$FFFF", {}},
  };
  for (const IntegerCase& c : cases) {
    Restart();
    OpenOutput(c.token);
    if (c.value) {
      EXPECT_EQ(outputStream.ReadInteger(), *c.value) << c.token;
      // No blank follows the token, so the end of the file has to close it.
      EXPECT_TRUE(outputStream.Eof());
    } else {
      EXPECT_EQ(Fault([] { outputStream.ReadInteger(); }),
                Cp866("PE Неверный формат вывода Слишком большое число "
                      "(ожидалось Integer)") +
                    " \r\n")
          << c.token;
    }
  }
  // The 32-bit conversion fails first.
  Restart();
  OpenOutput("2147483648");
  // The message is that of a rejected token, not of a number too large for Integer.
  EXPECT_EQ(Fault([] { outputStream.ReadInteger(); }), Rejected("2147483648"));
}

TEST_F(TokensTest, EndOfStreamWhereANumberMustBegin) {
  // The skip uses up all the bytes before a token starts, which has a message of its own rather
  // than a rejected empty token.
  OpenOutput(" \r\n");
  EXPECT_EQ(Fault([] { outputStream.ReadInteger(); }),
            Cp866("PE Неверный формат вывода Неожиданный конец файла, "
                  "ожидалось целое число") +
                " \r\n");
}

TEST_F(TokensTest, NumbersAcrossLinesAndAtTheVeryEnd) {
  OpenOutput("1\n2\t\t3 4");
  // Each read skips the blank the previous one left, so line breaks and double tabs count as plain
  // separators.
  EXPECT_EQ(outputStream.ReadInteger(), 1);
  EXPECT_EQ(outputStream.ReadInteger(), 2);
  EXPECT_EQ(outputStream.ReadInteger(), 3);
  EXPECT_EQ(outputStream.ReadInteger(), 4);
  EXPECT_TRUE(outputStream.SeekEof());
}

TEST_F(TokensTest, WordsLeaveTheStopCharacterAsLookAhead) {
  OpenOutput("  ab\r\ncd");
  EXPECT_EQ(std::string(outputStream.ReadWord(BlankChars, BlankChars).view().data, 2), "ab");
  EXPECT_EQ(outputStream.current, '\r');
  FixedString second = outputStream.ReadWord(BlankChars, BlankChars);
  EXPECT_EQ(std::string(second.data(), second.length()), "cd");
  // At the end ReadWord returns an empty word and reports nothing; only the number reads treat
  // that as a fault.
  EXPECT_TRUE(outputStream.ReadWord(BlankChars, BlankChars).empty());
  // A stop character right away: nothing consumed, nothing reported.
  Restart();
  OpenOutput(" x");
  EXPECT_TRUE(outputStream.ReadWord(NoChars, BlankChars).empty());
  EXPECT_EQ(outputStream.current, ' ');
}

TEST_F(TokensTest, PairWordReadsWhatReadWordReadsWhereverTheBufferEnds) {
  // Two-character words, and words that only look like them until their
  // third byte, a 26 or the buffer's end.
  const std::string cases[] = {
      "ab cd",    "a1\tb2\r\n", "abc de", "a bc",     "ab",
      "ab\x1a"
      "cd",
      "a\x1a"
      "b c",      "  ab  ",   "x",      "ab cde f", "\r\nab\ncd\x1a",
      // Read 4 bytes at a time, the c ends a shorter read than the one
      // before, whose blanks are still in the buffer past its closing 26.
      "ab  c",
  };
  // Every word, with the look-ahead after it and the byte after that.
  auto words = [](bool pairs) {
    // Records the words with what follows them, so a wrong position shows even when the words
    // agree: "ab cd" gives "ab| ccd|".
    std::string seen;
    while (!outputStream.SeekEof()) {
      char pair[2];
      // When the pair read declines, it has consumed at most the leading blanks, so ReadWord still
      // sees the whole word.
      if (pairs && outputStream.ReadPairWord(BlankChars, BlankChars, pair)) {
        seen.append(pair, 2);
      } else {
        FixedString word = outputStream.ReadWord(BlankChars, BlankChars);
        seen.append(word.data(), word.length());
      }
      seen += '|';
      // Reading a stop character here would run past the end and end the run.
      if (outputStream.Eof()) break;
      seen += outputStream.ReadChar();
      seen += outputStream.current;
    }
    return seen;
  };
  // With 1 or 2 bytes a read, a pair and its stop never share the buffer, so ReadWord does all the
  // work; 3 is the least at which the pair read can succeed.
  for (size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{4}, SIZE_MAX}) {
    for (const std::string& bytes : cases) {
      Restart();
      machine.readChunk = chunk;
      OpenOutput(bytes);
      std::string byWords = words(false);
      // The second pass needs the same bytes from their start, split the same way.
      Restart();
      machine.readChunk = chunk;
      OpenOutput(bytes);
      EXPECT_EQ(words(true), byWords) << "chunk " << chunk << ": " << bytes;
    }
  }
}

TEST_F(TokensTest, WordOf255IsWholeAnd256IsReportedBeforeItsLastCharacter) {
  OpenOutput(std::string(255, 'w') + " ");
  EXPECT_EQ(outputStream.ReadWord(BlankChars, BlankChars).length(), 255u);
  Restart();
  // The 255th character is accepted, and the fault comes when a 256th is seen that is not a stop
  // character.
  OpenOutput(std::string(255, 'w') + "z");
  EXPECT_EQ(Fault([] { outputStream.ReadWord(BlankChars, BlankChars); }),
            Cp866("PE Неверный формат вывода Слишком длинная строка во "
                  "входном файле") +
                " \r\n");
  // The fault stores the look-ahead back into the stream, so the 'z' is still there, unconsumed.
  EXPECT_EQ(outputStream.current, 'z');
}

TEST_F(TokensTest, RejectedTokenMessageIsCutAt255) {
  const std::string prefix = Cp866("Вместо \"");
  const std::string suffix = Cp866("\" ожидалось целое число");
  // The text around the token takes 8 and 23 characters, so 224 fits exactly, 225 loses the last
  // letter, 247 leaves no closing text and 248 loses the token's own last character.
  for (size_t length : {224u, 225u, 247u, 248u}) {
    Restart();
    std::string token(length, '9');
    token[0] = 'x';
    OpenOutput(token);
    std::string message = (prefix + token + suffix).substr(0, 255);
    EXPECT_EQ(message.size(), 255u);
    // The comment line keeps 254 of a 255-character comment.
    EXPECT_EQ(Fault([] { outputStream.ReadLongint(); }),
              Cp866("PE Неверный формат вывода ") + message.substr(0, 254))
        << length;
  }
  // Whole up to 224: the closing text still stands in full.
  EXPECT_EQ((prefix + std::string(224, '9') + suffix).size(), 255u);
}

TEST_F(TokensTest, SameBadTokenIsTheJurysFaultInTheAnswer) {
  OpenOutput("abc");
  EXPECT_EQ(Fault([] { outputStream.ReadInteger(); }), Rejected("abc"));
  Restart();
  AddFile("answer.txt", "abc");
  answerStream.Open(CheckFile::Named("answer.txt"), RoleAnswer);
  // The read asks for a format fault both times, but for a role other than the output the stream
  // turns it into a failure and adds the file's name.
  EXPECT_EQ(Fault([] { answerStream.ReadInteger(); }, 5),
            Cp866("ОШИБКА Вместо \"abc\" ожидалось целое число (answer.txt)") +
                " \r\n");
}

}  // namespace
