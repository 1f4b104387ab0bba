/*
 * Writes the record of a generated set as text and takes the file names back out of such text.
 */
#include "tools/jury_kit/test_set_record.h"

#include <sstream>

bool IsSetFileName(const std::string& name) {
  const size_t dot = name.find('.');
  // A bare ".in" has no digits and is refused.
  if (dot == 0 || dot == std::string::npos) return false;
  for (size_t i = 0; i < dot; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  // Everything from the first dot on must match, so "07.in.bak" is refused.
  return name.compare(dot, std::string::npos, ".in") == 0 ||
         name.compare(dot, std::string::npos, ".ans") == 0;
}

std::string FormatTestSetRecord(const std::string& comment,
                                const std::vector<RecordedTest>& tests) {
  std::string text = "# " + comment + "\n";
  for (const RecordedTest& test : tests)
    text += test.input + " " + test.answer + " " + test.kind + " " + test.command + "\n";
  return text;
}

std::vector<std::string> RecordedFileNames(const std::string& record) {
  std::vector<std::string> names;
  std::istringstream lines(record);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    // A line of one word leaves answer empty, and IsSetFileName refuses an empty name. Each name
    // is judged alone, so one may be kept without the other.
    std::string input, answer;
    words >> input >> answer;
    for (const std::string& name : {input, answer})
      if (IsSetFileName(name)) names.push_back(name);
  }
  return names;
}
