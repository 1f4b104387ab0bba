#include "framework/start_up.h"

#include <string>
#include <vector>

#include "test_support/checker_fixture.h"
#include "framework/quit.h"

namespace {

class StartUpTest : public CheckerFixture {};

std::string Usage(const std::string& name) {
  return Cp866("ОШИБКА Тестирующая программа должна вызываться со "
               "следующими параметрами:") +
         "\r\n" + name +
         " <input file> <output file> <answer file> [<result file>] \r\n";
}

TEST_F(StartUpTest, WrongArgumentCountShowsUsageWithTheProgramName) {
  struct UsageCase {
    int count;
    std::string ownPath;
    const char* name;
  } const cases[] = {
      {0, "/usr/local/bin/diepath-check", "diepath-check"},
      {2, "C:\\judge\\bin\\diepath-check.exe", "diepath-check.exe"},
      {5, "", ""},
      {1, "diepath-check", "diepath-check"},
      // Cut only once the name is found: a 257-character path keeps it.
      {0, std::string(300, 'd') + "/diepath-check", "diepath-check"},
      {2, "/bin/che\x1b[2Jck\x7f", "che?[2Jck?"},
  };
  for (const UsageCase& c : cases) {
    Restart();
    machine.ownPath = c.ownPath;
    machine.arguments.assign(static_cast<size_t>(c.count), "arg");
    EXPECT_EQ(Run(StartUp), 5);
    EXPECT_EQ(machine.consoleText, Usage(c.name)) << c.count;
    EXPECT_TRUE(machine.resultFiles.empty()) << "five arguments name no file";
    EXPECT_EQ(machine.openHandles, 0);
  }
}

TEST_F(StartUpTest, OpensTheThreeFilesAndSettlesTheResultFile) {
  AddFile("in", "i");
  AddFile("out", "o");
  AddFile("ans", "a");
  machine.arguments = {"in", "out", "ans", "res"};
  StartUp();
  EXPECT_EQ(inputStream.current, 'i');
  EXPECT_EQ(outputStream.current, 'o');
  EXPECT_EQ(answerStream.current, 'a');
  EXPECT_EQ(answerStream.role, RoleAnswer);
  EXPECT_EQ(std::string(resultFilePath.text), "res");
  EXPECT_FALSE(resultFileName.empty());
}

TEST_F(StartUpTest, MissingTestFileIsTheJudgesFaultBeforeTheOutputIsJudged) {
  // Only a missing output with both test files there is the contestant's:
  // its presentation error goes to the result file. A test file that is
  // missing or cannot be opened fails the check whatever the output is.
  const std::string missingOutput = Cp866(
      ".Result Number = 2\r\n.Result Description = PE Неверный формат "
      "вывода\r\n.Check Comments = Отсутствует файл out\r\n");
  struct MissingCase {
    std::vector<std::string> missing;
    bool unopenable;  // there, but cannot be opened: the same
    int status;
    const char* failure;  // the file the failure names; none: a PE
  } const cases[] = {
      {{"out"}, false, 0, nullptr},
      {{"in"}, false, 5, "in"},
      {{"in"}, true, 5, "in"},
      {{"ans"}, false, 5, "ans"},
      {{"ans"}, true, 5, "ans"},
      {{"in", "out"}, false, 5, "in"},
      {{"out", "ans"}, true, 5, "ans"},
      {{"in", "out", "ans"}, false, 5, "in"},
  };
  for (const MissingCase& c : cases) {
    Restart();
    AddFile("in", "i");
    AddFile("out", "o");
    AddFile("ans", "a");
    for (const std::string& name : c.missing) {
      if (c.unopenable) {
        machine.files[name].openable = false;
      } else {
        machine.files.erase(name);
      }
    }
    machine.arguments = {"in", "out", "ans", "res"};
    SCOPED_TRACE(c.missing.front() + (c.unopenable ? " unopenable" : ""));
    EXPECT_EQ(Run(StartUp), c.status);
    if (c.failure == nullptr) {
      EXPECT_EQ(machine.consoleText, "");
      EXPECT_EQ(machine.resultFiles["res"], missingOutput);
    } else {
      EXPECT_EQ(machine.consoleText,
                Cp866("ОШИБКА Отсутствует файл ") + c.failure + " \r\n");
      EXPECT_TRUE(machine.resultFiles.empty());
    }
    EXPECT_EQ(machine.openHandles, c.failure == nullptr ? 0 : 3 - static_cast<int>(c.missing.size()));
  }
}

TEST_F(StartUpTest, NamesInReportsShowControlBytesAsQuestionMarks) {
  // A name with a line break would forge the result file's lines.
  AddFile("in\x1b[2J", "x");
  AddFile("ans", "a");
  machine.arguments = {"in\x1b[2J", "out\r\n.Result Number = 0", "ans", "res"};
  EXPECT_EQ(Run(StartUp), 0);
  EXPECT_EQ(machine.resultFiles["res"],
            Cp866(".Result Number = 2\r\n.Result Description = PE Неверный "
                  "формат вывода\r\n.Check Comments = Отсутствует файл "
                  "out??.Result Number = 0\r\n"));

  Restart();
  AddFile("in\x1b[2J", "x");
  AddFile("out", "o");
  AddFile("ans", "a");
  machine.arguments = {"in\x1b[2J", "out", "ans"};
  StartUp();
  EXPECT_EQ(Run([] { inputStream.ReadInteger(); }), 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Вместо \"x\" ожидалось целое число (in?[2J) \r\n"));

  Restart();
  AddFile("in", "i");
  AddFile("out", "o");
  AddFile("ans", "a");
  machine.arguments = {"in", "out", "ans", "no\ndir/\tres"};
  machine.failingResultFiles.insert("no\ndir/\tres");
  StartUp();
  EXPECT_EQ(Run([] { Quit(ResultWrongAnswer, Comment()); }), 5);
  EXPECT_EQ(machine.consoleText,
            Cp866("ОШИБКА Невозможно создать файл с результатом проверки "
                  "no?dir/?res \r\n"));
}

TEST_F(StartUpTest, ResultFileThatIsATestFileIsRefusedUntouched) {
  // By its own name, or by a name that leads to it (a symlink, a hard link,
  // an open descriptor's name).
  for (const char* result : {"in", "out", "ans", "link"}) {
    Restart();
    AddFile("in", "i");
    AddFile("out", "o");
    AddFile("ans", "a");
    machine.links["link"] = "ans";
    machine.arguments = {"in", "out", "ans", result};
    StartUp();
    EXPECT_EQ(Run([] { Quit(ResultWrongAnswer, Comment()); }), 5) << result;
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА Невозможно создать файл с результатом проверки ") +
                  result + " \r\n");
    EXPECT_TRUE(machine.resultFiles.empty()) << result;
    EXPECT_EQ(machine.files["ans"].bytes, "a");
  }
  // One that exists but cannot be read is still one, though its verdict,
  // a missing output, is the contestant's.
  Restart();
  AddFile("in", "i");
  AddFile("out", "o");
  machine.files["out"].openable = false;
  AddFile("ans", "a");
  machine.arguments = {"in", "out", "ans", "out"};
  EXPECT_EQ(Run(StartUp), 5);
  EXPECT_TRUE(machine.resultFiles.empty());
  // A missing output ends the run before anything is read, yet every test
  // file is open by then, so its verdict is refused over each of them.
  for (const char* result : {"in", "ans", "link"}) {
    Restart();
    AddFile("in", "i");
    AddFile("ans", "a");
    machine.links["link"] = "ans";
    machine.arguments = {"in", "out", "ans", result};
    EXPECT_EQ(Run(StartUp), 5) << result;
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА Невозможно создать файл с результатом проверки ") +
                  result + " \r\n");
    EXPECT_TRUE(machine.resultFiles.empty()) << result;
  }
  // The output that does not exist is not one: the result file takes its
  // name.
  Restart();
  AddFile("in", "i");
  AddFile("ans", "a");
  machine.arguments = {"in", "out", "ans", "out"};
  EXPECT_EQ(Run(StartUp), 0);
  EXPECT_EQ(machine.resultFiles.count("out"), 1u);
}

TEST_F(StartUpTest, FileTheMachineFailsOnIsTheJudgesFaultForEveryFile) {
  // An I/O error opening a file that is there, or looking at it once open,
  // is never the contestant's missing output.
  struct FaultCase {
    const char* name;
    bool onOpen;  // else the size cannot be taken
    const char* missing;  // another file missing meanwhile, or none
    const char* failure;
  } const cases[] = {
      {"out", true, nullptr, "Ошибка открытия файла out"},
      {"out", false, nullptr, "Ошибка открытия файла out"},
      {"in", true, nullptr, "Ошибка открытия файла in"},
      {"ans", true, nullptr, "Ошибка открытия файла ans"},
      {"ans", false, nullptr, "Ошибка открытия файла ans"},
      // The test files are judged first, as for a missing output.
      {"out", true, "in", "Отсутствует файл in"},
      {"in", true, "out", "Ошибка открытия файла in"},
  };
  for (const FaultCase& c : cases) {
    Restart();
    AddFile("in", "i");
    AddFile("out", "o");
    AddFile("ans", "a");
    if (c.onOpen) {
      machine.files[c.name].openFaults = true;
    } else {
      machine.files[c.name].sizeFails = true;
    }
    if (c.missing != nullptr) machine.files.erase(c.missing);
    machine.arguments = {"in", "out", "ans", "res"};
    SCOPED_TRACE(std::string(c.name) + (c.onOpen ? " open" : " size"));
    EXPECT_EQ(Run(StartUp), 5);
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА ") + Cp866(c.failure) + " \r\n");
    EXPECT_TRUE(machine.resultFiles.empty());
  }
}

TEST_F(StartUpTest, OutOfHandlesIsTheJudgesFaultForEveryFile) {
  // Not "Отсутствует файл": the contestant made no mistake. The failure
  // goes to the console even with a result file named.
  struct HandleCase {
    int limit;
    const char* name;
  } const cases[] = {{0, "in"}, {1, "out"}, {2, "ans"}};
  for (const HandleCase& c : cases) {
    Restart();
    AddFile("in", "i");
    AddFile("out", "o");
    AddFile("ans", "a");
    machine.handleLimit = c.limit;
    machine.arguments = {"in", "out", "ans", "res"};
    EXPECT_EQ(Run(StartUp), 5) << c.name;
    EXPECT_EQ(machine.consoleText,
              Cp866("ОШИБКА Ошибка открытия файла (") + c.name + ") \r\n");
    EXPECT_TRUE(machine.resultFiles.empty()) << c.name;
  }
}

}  // namespace
