/*
 * Runs Quit on a simulated machine and checks what it leaves behind: exit status, console bytes,
 * terminal escapes, result files and open handles. One table of verdicts is run twice, once for
 * the console and once for a result file, so both reports are held to the same expectations. The
 * other tests cover failures, colours, the bell, cutting of long lines and a fault raised while
 * Quit is already deciding. Cases in a loop begin with Restart, since a run leaves its state in
 * globals.
 */
#include "framework/quit.h"

#include <string>

#include "test_support/checker_fixture.h"

namespace {

class QuitTest : public CheckerFixture {
 protected:
  // Sets both globals as start-up does: a non-empty name makes Quit choose the result file, and
  // the path is what the file is created by.
  void NameResultFile(const char* path) {
    resultFilePath = path;
    resultFileName = FixedString(TextView::OfCString(path));
  }
};

struct VerdictCase {
  int code;
  const char* rest;     // what the contestant's output still holds
  const char* verdict;  // UTF-8
  // The exit status when no result file is named; with one written, the status is 0 for every row.
  int consoleStatus;
  // The signed code as the file shows it, so it can differ from the status: -1 is written as -1
  // but exits as 255, its low eight bits.
  int resultNumber;
  const char* comment;  // as reported
};

// The two rows for code 0 differ only in the rest of the output: blanks keep the ok, while "x"
// turns it into a presentation error and replaces the note. The last rows take the points to both
// ends of the 8-bit code, 127 - 6 = 121 and -128 - 6 = -134.
const VerdictCase kVerdicts[] = {
    {0, " \t\r\n", "ok", 0, 0, "note"},
    {0, "  x", "PE Неверный формат вывода", 2, 2,
     "Лишняя информация в выходном файле"},
    {1, "x", "WA Неверный ответ", 1, 1, "note"},
    {2, "", "PE Неверный формат вывода", 2, 2, "note"},
    {6, "", "PC Частично верный ответ", 6, 6, "note"},
    {7, "", "PC1 Частично верный ответ", 7, 7, "note"},
    {9, "", "PC3 Частично верный ответ", 9, 9, "note"},
    {17, "", "PC11 Частично верный ответ", 17, 17, "note"},
    {127, "", "PC121 Частично верный ответ", 127, 127, "note"},
    {-1, "", "PC-7 Частично верный ответ", 255, -1, "note"},
    {-128, "", "PC-134 Частично верный ответ", 128, -128, "note"},
};

TEST_F(QuitTest, VerdictOnTheConsole) {
  for (const VerdictCase& c : kVerdicts) {
    Restart();
    OpenOutput(c.rest);
    int status = Run([&] { Quit(static_cast<ResultCode>(c.code), Note("note")); });
    EXPECT_EQ(status, c.consoleStatus) << c.code;
    // The comment stands between one space before it and a space with CR LF after it.
    EXPECT_EQ(machine.consoleText,
              Cp866(c.verdict) + " " + Cp866(c.comment) + " \r\n")
        << c.code;
    EXPECT_EQ(machine.openHandles, 0) << "streams are closed: " << c.code;
  }
}

TEST_F(QuitTest, VerdictInTheResultFile) {
  for (const VerdictCase& c : kVerdicts) {
    Restart();
    OpenOutput(c.rest);
    NameResultFile("result.txt");
    int status = Run([&] { Quit(static_cast<ResultCode>(c.code), Note("note")); });
    // The verdict is in the file, so even a wrong answer exits with 0, and nothing may appear on
    // the console.
    EXPECT_EQ(status, 0) << c.code;
    EXPECT_EQ(machine.consoleText, "") << c.code;
    EXPECT_EQ(machine.resultFiles["result.txt"],
              ".Result Number = " + std::to_string(c.resultNumber) +
                  "\r\n.Result Description = " + Cp866(c.verdict) +
                  "\r\n.Check Comments = " + Cp866(c.comment) + "\r\n")
        << c.code;
  }
}

TEST_F(QuitTest, FailureGoesToTheConsoleAndLeavesTheResultFileAlone) {
  struct FailureCase {
    int code;
    const char* comment;
  } const failures[] = {
      {5, "note"},
      {3, "Неверный код результата проверки"},
      {4, "Неверный код результата проверки"},
  };
  for (const FailureCase& c : failures) {
    Restart();
    // Contents from an earlier run show whether a failure touches the file; it must be neither
    // rewritten nor removed.
    machine.resultFiles = {{"result.txt", "earlier run"}};
    OpenOutput("rest");
    NameResultFile("result.txt");
    int status = Run([&] { Quit(static_cast<ResultCode>(c.code), Note("note")); });
    EXPECT_EQ(status, 5);
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА") + " " + Cp866(c.comment) + " \r\n");
    // The order matters: the verdict in its colour, the bell, then grey before the comment. The
    // closing escape restores the terminal's default foreground.
    EXPECT_EQ(machine.terminalText, "\x1b[91m" + Cp866("ОШИБКА") +
                                        "\a\x1b[37m " + Cp866(c.comment) +
                                        " \r\n\x1b[39m");
    EXPECT_EQ(machine.resultFiles.size(), 1u);
    EXPECT_EQ(machine.resultFiles["result.txt"], "earlier run");
    // The one handle is the output opened above, the only stream this test opens.
    EXPECT_EQ(machine.openHandles, 1) << "a failure leaves streams open";
  }
}

TEST_F(QuitTest, OnlyAFailureRingsTheBell) {
  // The contestant's verdicts, an extra output's among them, are silent.
  struct ToneCase {
    // Code 0 with output "x" ends as a presentation error, so it checks that a verdict changed by
    // Quit stays silent too.
    int code;
    const char* output;
  } const cases[] = {{0, ""}, {0, "x"}, {1, ""}, {2, ""}, {7, ""}, {5, ""}};
  for (const ToneCase& c : cases) {
    Restart();
    OpenOutput(c.output);
    Run([&] { Quit(static_cast<ResultCode>(c.code), Note("note")); });
    EXPECT_EQ(machine.terminalText.find('\a') != std::string::npos,
              c.code == 5)
        << c.code << c.output;
  }
}

TEST_F(QuitTest, ColoursOnATerminalAreForegroundEscapes) {
  // A line end counts as blank, so the verdict stays ok.
  OpenOutput("\r\n");
  Run([] { Quit(ResultOk, Comment()); });
  // The two spaces after the grey escape are those around the comment, which is empty here.
  EXPECT_EQ(machine.terminalText, "\x1b[92mok\x1b[37m  \r\n\x1b[39m");
}

TEST_F(QuitTest, ExtraOutputIsCyanAndCallerPresentationErrorRed) {
  OpenOutput("x");
  Run([] { Quit(ResultOk, Comment()); });
  // Five bytes hold the whole first escape, so only the verdict's colour is compared; the text is
  // the same for both kinds of presentation error.
  EXPECT_EQ(machine.terminalText.substr(0, 5), "\x1b[96m");
  Restart();
  OpenOutput("");
  Run([] { Quit(ResultPresentationError, Comment()); });
  EXPECT_EQ(machine.terminalText.substr(0, 5), "\x1b[91m");
}

TEST_F(QuitTest, ResultFileThatCannotBeWrittenIsAFailureNamingIt) {
  OpenOutput("");
  NameResultFile("no/such/dir/result.txt");
  machine.failingResultFiles.insert("no/such/dir/result.txt");
  int status = Run([] { Quit(ResultWrongAnswer, Note("note")); });
  // The wrong answer is given up altogether: status and text become those of a failure, and the
  // note gives way to the file's name.
  EXPECT_EQ(status, 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Невозможно создать файл с результатом проверки ") +
                "no/such/dir/result.txt \r\n");
  EXPECT_TRUE(machine.resultFiles.empty());
}

TEST_F(QuitTest, EmptyCommentGivesABareThirdLine) {
  OpenOutput("");
  NameResultFile("r");
  Run([] { Quit(ResultWrongAnswer, Comment()); });
  const std::string& file = machine.resultFiles["r"];
  // The tail is 22 bytes: the CR LF ending the line before, the 18-byte key and its own CR LF.
  EXPECT_EQ(file.substr(file.size() - 22), "\r\n.Check Comments = \r\n");
}

// The line holds 255 characters including its leading space, which leaves 254 for the comment and
// its ending. A comment of 251 fits with all three closing characters (1 + 251 + 3 = 255), 252
// loses the LF, 253 the CR as well, and from 254 on nothing of the ending is left.
TEST_F(QuitTest, CommentLineIsCutAfterItsTwoHundredFiftyFifthCharacter) {
  struct CutCase {
    size_t commentLength;
    const char* tail;  // after the comment's kept characters
  } const cuts[] = {
      {251, " \r\n"}, {252, " \r"}, {253, " "}, {254, ""}, {255, ""},
  };
  for (const CutCase& c : cuts) {
    Restart();
    OpenOutput("");
    std::string comment(c.commentLength, 'c');
    Run([&] {
      Quit(ResultWrongAnswer, Note(TextView(comment.data(), comment.size())));
    });
    std::string kept(c.commentLength < 254 ? c.commentLength : 254, 'c');
    EXPECT_EQ(machine.consoleText,
              Cp866("WA Неверный ответ") + " " + kept + c.tail)
        << c.commentLength;
  }
}

TEST_F(QuitTest, ReadFaultDuringTheExtraOutputTestEndsInTheInnerCall) {
  machine.files["out"].bytes = "   ";
  // With chunks of two bytes, the first read delivers two blanks and the fault comes at the next,
  // while Quit is still looking for the end of the output. The ok verdict is never reported; the
  // console shows a single report, the inner call's failure.
  machine.files["out"].readFailsAt = 2;
  machine.readChunk = 2;
  outputStream.Open(CheckFile::Named("out"), RoleOutput);
  int status = Run([] { Quit(ResultOk, Comment()); });
  EXPECT_EQ(status, 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Ошибка чтения файла") + " \r\n");
}

}  // namespace
