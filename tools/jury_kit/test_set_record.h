#ifndef TOOLS_JURY_KIT_TEST_SET_RECORD_H_
#define TOOLS_JURY_KIT_TEST_SET_RECORD_H_

#include <string>
#include <vector>

// What a set of gen's wrote into its folder, as preparation systems keep
// their tests' descriptions: a line a test, its two files, its kind and the
// command that writes it again. The set removes only what its record says
// it wrote, so hand-made tests sit beside it untouched.
inline constexpr char kTestSetRecordName[] = "testset.txt";

struct RecordedTest {
  std::string input;   // "07.in"
  std::string answer;  // "07.ans"
  std::string kind;    // "cell-limit"
  std::string command;
};

// The record's text: a comment line first, then a line a test.
std::string FormatTestSetRecord(const std::string& comment,
                                const std::vector<RecordedTest>& tests);

// The file names an earlier record says its set wrote. Only names a set
// can write are taken (digits, then .in or .ans, no folder), so a record
// edited by hand can never make gen remove anything else.
std::vector<std::string> RecordedFileNames(const std::string& record);

// A name a set writes: digits, then .in or .ans.
bool IsSetFileName(const std::string& name);

#endif  // TOOLS_JURY_KIT_TEST_SET_RECORD_H_
