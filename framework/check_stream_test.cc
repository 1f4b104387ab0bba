/*
 * Checks CheckStream from Open to Close on files set up in the fixture's machine: which bytes come
 * out, where the end falls, and what status and console line a fault gives. A read or Open that
 * must end the run goes inside Run, whose result is compared with 5, and machine.consoleText then
 * holds the exact message. Several tests repeat the same bytes under different values of
 * machine.readChunk, because nothing a stream delivers may depend on how the reads split the file.
 */
#include "framework/check_stream.h"

#include <string>

#include "test_support/checker_fixture.h"

namespace {

class CheckStreamTest : public CheckerFixture {
 protected:
  // Every character the stream delivers, until its end.
  std::string Drain(CheckStream& stream) {
    // Eof is asked before each ReadChar, since ReadChar at the end would end the run instead of
    // returning.
    std::string seen;
    while (!stream.Eof()) seen += stream.ReadChar();
    return seen;
  }
};

TEST_F(CheckStreamTest, DeliversBytesUnchangedAndEndsAtTheFirst26) {
  // The 26 sits in a literal of its own because "\x1aabc" would take a, b and c as further hex
  // digits. The explicit length 3 keeps the zero byte from ending the string.
  struct EndCase {
    std::string bytes;
    std::string delivered;
  } const cases[] = {
      {"", ""},
      {"ab\r\n", "ab\r\n"},
      {std::string("\0\t\xff", 3), std::string("\0\t\xff", 3)},
      {"\x1a"
       "abc",
       ""},
      {"ab\x1a"
       "cd",
       "ab"},
      {"abc\x1a", "abc"},
  };
  // Block boundaries must not show: one byte, a few, or all at once.
  for (size_t chunk : {size_t{1}, size_t{3}, SIZE_MAX}) {
    for (const EndCase& c : cases) {
      Restart();
      machine.readChunk = chunk;
      AddFile("f", c.bytes);
      inputStream.Open(CheckFile::Named("f"), RoleInput);
      // The size is the file's, not the count delivered: "ab", a 26 and "cd" give size 5 though
      // only two characters come out.
      EXPECT_EQ(inputStream.size, static_cast<int64_t>(c.bytes.size()));
      EXPECT_EQ(Drain(inputStream), c.delivered) << chunk;
    }
  }
}

TEST_F(CheckStreamTest, LongFileCrossesBufferRefills) {
  // With every read granted in full, refills fall after 4, 12, 28, 60, 124 and 252 KiB, so the
  // file passes through each doubling step, one full buffer and a short last read.
  std::string bytes(CheckStream::kBufferSize * 2 + 5, 'x');
  // One odd byte makes a shift in the order visible; among equal bytes only a wrong length would
  // show.
  bytes[CheckStream::kBufferSize] = 'y';
  AddFile("f", bytes);
  inputStream.Open(CheckFile::Named("f"), RoleInput);
  EXPECT_EQ(Drain(inputStream), bytes);
}

TEST_F(CheckStreamTest, OffsetIsTheLookAheadsPlaceInTheFileAcrossReads) {
  struct OffsetCase {
    std::string bytes;
    int64_t end;  // where reading stops
  } const cases[] = {
      {"", 0},
      {"ab\r\n", 4},
      {"ab\x1a"
       "cd",
       2},
      {std::string(CheckStream::kBufferSize * 2 + 5, 'x'),
       static_cast<int64_t>(CheckStream::kBufferSize * 2 + 5)},
  };
  for (size_t chunk : {size_t{1}, size_t{3}, SIZE_MAX}) {
    for (const OffsetCase& c : cases) {
      Restart();
      machine.readChunk = chunk;
      AddFile("f", c.bytes);
      inputStream.Open(CheckFile::Named("f"), RoleInput);
      int64_t expected = 0;
      // Gathered into one flag, so that a file of over 256 KiB costs one expectation and not one
      // for each byte.
      bool inStep = true;
      while (!inputStream.Eof()) {
        // Right after Open one byte is already taken from the buffer as the look-ahead, so
        // position 1 less 1 gives offset 0.
        inStep = inStep && inputStream.Offset() == expected;
        inputStream.ReadChar();
        ++expected;
      }
      EXPECT_TRUE(inStep) << c.bytes.size() << ", chunk " << chunk;
      // At the end nothing is subtracted: for "ab", a 26 and "cd" the position stays at 2, the
      // place of the 26, which is never consumed.
      EXPECT_EQ(inputStream.Offset(), c.end) << c.bytes.size() << ", chunk " << chunk;
    }
  }
}

TEST_F(CheckStreamTest, ReadingPastTheEndIsAFailureForEveryRole) {
  struct RoleCase {
    StreamRole role;
    const char* comment;
  } const roles[] = {
      {RoleOutput, "Чтение после конца файла"},
      {RoleInput, "Чтение после конца файла (f)"},
      {RoleAnswer, "Чтение после конца файла (f)"},
  };
  for (const RoleCase& c : roles) {
    Restart();
    AddFile("f", "a");
    CheckStream& stream = c.role == RoleOutput ? outputStream : inputStream;
    stream.Open(CheckFile::Named("f"), c.role);
    // The first ReadChar takes the 'a' and moves the look-ahead to the end; only the second one
    // faults.
    EXPECT_EQ(Run([&] {
                stream.ReadChar();
                stream.ReadChar();
              }),
              5);
    // The code is a failure from the start, so the output's owner gets 5 as well; the role only
    // decides whether the file's name is appended.
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА ") + Cp866(c.comment) + " \r\n");
  }
}

TEST_F(CheckStreamTest, ReadErrorIsNeverTakenForTheEnd) {
  machine.files["f"].bytes = "abcdef";
  // The first read yields "abcd" and the next, starting at offset 4, fails. Taken for the end, it
  // would pass a cut answer file off as a whole one.
  machine.files["f"].readFailsAt = 4;
  machine.readChunk = 4;
  answerStream.Open(CheckFile::Named("f"), RoleAnswer);
  EXPECT_EQ(Run([&] { Drain(answerStream); }), 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Ошибка чтения файла (f)") + " \r\n");
}

TEST_F(CheckStreamTest, ReadErrorAtTheFirstCharacterEndsTheOpen) {
  machine.files["out"].bytes = "abc";
  machine.files["out"].readFailsAt = 0;
  // Open itself runs inside Run, because it finishes by loading the first look-ahead and so makes
  // the first read.
  EXPECT_EQ(Run([] { outputStream.Open(CheckFile::Named("out"), RoleOutput); }), 5);
  EXPECT_EQ(machine.consoleText, Cp866("ОШИБКА Ошибка чтения файла") + " \r\n");
}

TEST_F(CheckStreamTest, FileThatCannotBeOpenedReadsAsEmptyForEveryRole) {
  // Whose fault it is, start-up decides; the stream only reads nothing.
  machine.files["dir"].openable = false;  // a directory reads the same way
  for (const char* name : {"missing", "dir"}) {
    // The same stream is reopened without a Restart: Open sets every field again, so nothing of
    // the previous name or role remains.
    for (StreamRole role : {RoleInput, RoleOutput, RoleAnswer}) {
      inputStream.Open(CheckFile::Named(name), role);
      EXPECT_FALSE(inputStream.opened) << name;
      EXPECT_TRUE(inputStream.Eof()) << name;
      EXPECT_TRUE(inputStream.SeekEof()) << name;
      inputStream.Close();
    }
  }
  // The last pass opened "dir" as the answer, which is why the message carries that name.
  EXPECT_EQ(Run([] { inputStream.ReadChar(); }), 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Чтение после конца файла (dir)") + " \r\n");
}

TEST_F(CheckStreamTest, FailedSizeProbeIsAFailureForEveryRole) {
  for (StreamRole role : {RoleInput, RoleOutput, RoleAnswer}) {
    Restart();
    machine.files["f"].bytes = "1";
    machine.files["f"].sizeFails = true;
    // This message takes the name as its own argument and quits without asking the role, so the
    // line is the same for all three.
    EXPECT_EQ(Run([&] { outputStream.Open(CheckFile::Named("f"), role); }), 5);
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА Ошибка открытия файла f") + " \r\n");
  }
}

TEST_F(CheckStreamTest, BlankRunsStopWhereAByteLoopWould) {
  // Runs of spaces alone, and of spaces with a tab, CR or LF near the end,
  // around the scan's 16- and 32-byte blocks.
  for (size_t run :
       {1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 48u, 64u, 70u, 100u}) {
    for (const char* last : {" ", "\t", "\r\n"}) {
      std::string padding(run, ' ');
      // Replaces the last space, so "\r\n" makes the run one byte longer: a run of 16 becomes 17
      // blanks.
      padding.replace(run - 1, 1, last);
      for (const std::string& after : {std::string("x"),
                                       std::string("\x1a"
                                                   "x"),
                                       std::string("")}) {
        for (size_t chunk : {size_t{1}, size_t{7}, size_t{16}, SIZE_MAX}) {
          Restart();
          machine.readChunk = chunk;
          // The leading 'a' is read off first, so the skip starts in the middle of a buffer with a
          // blank as look-ahead. The closing blank means an empty tail still ends in blanks.
          AddFile("f", "a" + padding + after + " ");
          outputStream.Open(CheckFile::Named("f"), RoleOutput);
          outputStream.ReadChar();
          // An 'x' behind a 26 must stay unseen, so that case counts as the end too.
          bool atEnd = after.empty() || after[0] == '\x1a';
          EXPECT_EQ(outputStream.SeekEof(), atEnd) << run << " " << chunk;
          if (!atEnd) {
            // Draining "x " shows that the skip stopped on the 'x' and consumed nothing after it.
            EXPECT_EQ(Drain(outputStream), "x ") << run << " " << chunk;
          }
        }
      }
    }
  }
}

TEST_F(CheckStreamTest, SkipStopsAtTheEndAndAtNonMembers) {
  AddFile("f", " \t\r\nx ");
  inputStream.Open(CheckFile::Named("f"), RoleInput);
  // NoChars goes through the generic loop, while BlankChars is recognised by its address and takes
  // the inline path; the test covers both.
  inputStream.Skip(NoChars);
  EXPECT_EQ(inputStream.current, ' ');
  inputStream.Skip(BlankChars);
  EXPECT_EQ(inputStream.ReadChar(), 'x');
  EXPECT_TRUE(inputStream.SeekEof());
  // Skipping at the end is allowed: the look-ahead is the end mark, which is no blank, so nothing
  // is read.
  inputStream.Skip(BlankChars);
  EXPECT_TRUE(inputStream.Eof());
}

TEST_F(CheckStreamTest, CloseIsHarmlessOnAnUnopenedOrClosedStream) {
  AddFile("f", "a");
  answerStream.Close();
  inputStream.Open(CheckFile::Named("f"), RoleInput);
  inputStream.Close();
  // The first Close cleared opened, so this one never reaches the file handle.
  inputStream.Close();
  EXPECT_EQ(machine.openHandles, 0);
  // Close leaves the look-ahead as it was.
  EXPECT_EQ(inputStream.current, 'a');
}

TEST_F(CheckStreamTest, LongNameOpensTheWholeNameAndCutsOnlyTheMessage) {
  std::string name(300, 'n');
  std::string other(255, 'n');  // the name cut at 255: must not be opened
  AddFile(other, "wrong file");
  AddFile(name, "");
  // The file under the cut name has content and the right one is empty, so Eof right after Open
  // tells which was opened.
  answerStream.Open(CheckFile::Named(name.c_str()), RoleAnswer);
  EXPECT_TRUE(answerStream.opened);
  EXPECT_TRUE(answerStream.Eof());
  EXPECT_EQ(Run([] { answerStream.ReadChar(); }), 5);
  // " (" and the name fill the comment to 255; the ")" is lost.
  std::string comment =
      (Cp866("Чтение после конца файла") + " (" + name).substr(0, 255);
  // The text takes 24 characters and " (" two more, leaving 229 of the name's 300. The console
  // line then keeps 254 of the 255 and has no closing blank or line break.
  EXPECT_EQ(machine.consoleText, Cp866("ОШИБКА ") + comment.substr(0, 254));
}

}  // namespace
