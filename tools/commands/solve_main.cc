// diepath-solve INPUT
// diepath-solve --solutions INPUT...
// The least length of a test and one path of that length, in the form a
// contestant prints them: on standard output, or for each X.in into X.out.

#include <cerrno>
#include <cstdio>
#include <string>

#include "framework/reading_rules.h"
#include "framework/text.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/closed_pipes.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/input_reader.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/progress.h"
#include "tools/jury_kit/test_file.h"
#include "tools/jury_kit/tool_file.h"
#include "tools/jury_kit/tool_texts.h"
#include "util/whole_file.h"

namespace {

constexpr int kStatusBadTest = 1;

const ToolSyntax kSyntax = {
    "diepath-solve", texts::kSolveArguments,
    texts::kSolvePurpose,
    1, -1};

// The contestant's output of the test in inputName, or false after saying
// why there is none.
bool Solve(const char* inputName, std::string* output) {
  std::string file;
  const BoundedRead read = ReadTestFile(inputName, &file);
  if (read != BoundedReadWhole) {
    Complain(kSyntax.tool, inputName + TestFileFault(read));
    return false;
  }
  DieCase test;
  InputReading reading = ReadCaseInput(TextView(file.data(), file.size()), &test);
  if (reading.outcome != InputOk) {
    Complain(kSyntax.tool, std::string(inputName) + ": " + DescribeInputFault(reading));
    return false;
  }
  DiePath path;
  // Every pair of cells a1..z9 is joined within the cell limit.
  if (SolveDiePath(test, &path) != SolveFound) {
    Complain(kSyntax.tool, std::string(inputName) + Say(texts::kColonThereIsNoPath));
    return false;
  }
  if (!FitsInteger(path.length)) {
    Complain(kSyntax.tool,
             std::string(inputName) +
                 Say(texts::kTheTestIsUnusableThe) +
                 std::to_string(path.length) + Say(texts::kIsOutside) +
                 std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest) +
                 Say(texts::kAndTheCheckerReadsIt));
    return false;
  }
  *output = FormatContestantOutput(path);
  return true;
}

// X.in gives X.out; another name would leave no safe place to write.
bool SolutionName(const std::string& inputName, std::string* outputName) {
  const std::string suffix = ".in";
  if (inputName.size() <= suffix.size() ||
      inputName.compare(inputName.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  *outputName = inputName.substr(0, inputName.size() - suffix.size()) + ".out";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  SurviveClosedPipes();
  bool solutions = false;
  const ToolOption options[] = {
      {.name = "--solutions",
       .valueName = nullptr,
       .help = texts::kSolveSolutionsHelp,
       .given = &solutions},
  };
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, options, argc, argv);
  int status = 0;
  if (!ProceedWith(kSyntax, parsed, &status)) return status;

  if (!solutions) {
    if (parsed.arguments.size() > 1) {
      Complain(kSyntax.tool, Say(texts::kSeveralInputFilesOnlyWith));
      return kStatusUsage;
    }
    std::string output;
    if (!Solve(parsed.arguments[0], &output)) return kStatusBadTest;
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0)
      return kStatusBadTest;
    return 0;
  }

  std::vector<std::string> outputNames;
  for (const char* inputName : parsed.arguments) {
    std::string outputName;
    if (!SolutionName(inputName, &outputName)) {
      Complain(kSyntax.tool, std::string(inputName) +
                                 Say(texts::kWithSolutionsAnInputFiles));
      return kStatusUsage;
    }
    outputNames.push_back(outputName);
  }
  // No solution goes over an input named here, or a solution written
  // before it, whatever name leads there.
  ToolFiles refused;
  for (const char* inputName : parsed.arguments) refused.AddNamed(inputName);
  int result = 0;
  Progress progress(kSyntax.tool, static_cast<int64_t>(outputNames.size()));
  for (size_t i = 0; i < outputNames.size(); ++i) {
    // Cleared for the complaints a test may bring.
    progress.Finish();
    std::string output;
    const bool solved = Solve(parsed.arguments[i], &output);
    progress.Show(static_cast<int64_t>(i + 1));
    if (!solved) {
      result = kStatusBadTest;
      continue;
    }
    platform::FileIdentity written;
    progress.Finish();
    // An X.out that shares its file with the answer, or links to it,
    // leaves the answer as it was.
    if (!WriteToolFile(kSyntax.tool, outputNames[i], output, refused, &written,
                       platform::LinksReplaced)) {
      result = kStatusBadTest;
      continue;
    }
    refused.Add(written);
  }
  return result;
}
