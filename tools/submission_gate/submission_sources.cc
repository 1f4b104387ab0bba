/*
 * Finds the submissions below a folder and tells how each is to be built and run. FindSubmissions
 * goes through the verdict folders one level deep, matches their names against OutcomeFolder and
 * asks GateLanguages::For for the commands by file extension; verdict folders' entries that do not
 * fit are listed as skipped with the reason. Commands are kept as words, split by SplitCommand and
 * completed by Filled. A submission found points into the GateLanguages passed in, so that object
 * must outlive the result.
 */
#include "tools/submission_gate/submission_sources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/jury_kit/tool_texts.h"

namespace {

// Only what follows the last dot counts: "a.tar.gz" gives "gz". A name without a dot, or with its
// only dot in front like ".hidden", gives an empty string.
std::string Extension(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot + 1);
}

// Compared letter by letter, so "C" is not "c".
bool Handles(const LanguageCommands& language, const std::string& extension) {
  return std::find(language.extensions.begin(), language.extensions.end(), extension) !=
         language.extensions.end();
}

// Entries of a folder by name, so that the table's order is the same on
// every machine; false with the reason when it cannot be read.
bool SortedEntries(const std::filesystem::path& folder,
                   std::vector<std::filesystem::directory_entry>* entries, std::string* why) {
  // The error_code forms turn an unreadable folder into a reason to show instead of an exception.
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  // An error while stepping ends the loop too; the entries read so far stay in the list, so
  // callers must not use it after false.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
    entries->push_back(*entry);
  if (error) {
    *why = error.message();
    return false;
  }
  std::sort(entries->begin(), entries->end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return true;
}

}  // namespace

const char* OutcomeFolder(ExpectedOutcome outcome) {
  switch (outcome) {
    case ExpectAccepted: return "accepted";
    case ExpectWrongAnswer: return "wrong_answer";
    case ExpectTimeLimit: return "time_limit_exceeded";
    case ExpectRunTimeError: return "run_time_error";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

CommandTemplate SplitCommand(const std::string& text) {
  CommandTemplate words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') {
      // Blanks in a row make no empty word: "a  b" is two words.
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no blank after it to end it.
  if (!word.empty()) words.push_back(word);
  return words;
}

// For the eye only: a word that holds a blank can no longer be told from two.
std::string JoinedCommand(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::vector<std::string> Filled(const CommandTemplate& command, const Placeholders& values) {
  std::vector<std::string> words = command;
  // Each value goes in once: a path that itself holds "{program}" stays as
  // it is.
  for (std::string& word : words) {
    std::string filled;
    // The index moves over the template alone, so text put in for a placeholder is never searched
    // again.
    for (size_t at = 0; at < word.size();) {
      const std::pair<const char*, const std::string*> names[] = {
          {"{source}", &values.source},
          {"{program}", &values.program},
          {"{submissions}", &values.submissions}};
      bool replaced = false;
      for (const auto& [name, value] : names) {
        const size_t length = std::char_traits<char>::length(name);
        // Near the end of the word compare takes only the characters left, which then differ from
        // the longer name.
        if (word.compare(at, length, name) == 0) {
          filled += *value;
          at += length;
          replaced = true;
          break;
        }
      }
      // No placeholder begins here, so the character is copied; "{prog}" and an unclosed "{source"
      // stay as written.
      if (!replaced) filled += word[at++];
    }
    word = filled;
  }
  return words;
}

const LanguageCommands* GateLanguages::For(const std::string& fileName) const {
  const std::string extension = Extension(fileName);
  if (extension.empty()) return nullptr;
  // A language given on the command line comes before the defaults.
  for (const LanguageCommands& other : others)
    if (Handles(other, extension)) return &other;
  for (const LanguageCommands* known : {&c, &cxx, &python})
    if (Handles(*known, extension)) return known;
  return nullptr;
}

GateLanguages DefaultLanguages() {
  GateLanguages languages;
  // The -lm stands after the source because a linker may take from a library only what the files
  // before it need.
  languages.c = {{"c"},
                 SplitCommand("gcc -O2 -std=gnu11 -I{submissions} -o {program} {source} -lm"),
                 {"{program}"}};
  languages.cxx = {{"cc", "cpp", "cxx"},
                   SplitCommand("g++ -O2 -std=gnu++17 -I{submissions} -o {program} {source}"),
                   {"{program}"}};
  // No build command: the source itself is run.
  languages.python = {{"py"}, {}, SplitCommand("python3 {source}")};
  return languages;
}

// The first "=" divides the text, so a command may hold more of them: "kt=java=x {source}" gives
// "kt" and the words "java=x" and "{source}".
bool ParseLanguage(const std::string& text, LanguageCommands* language) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  std::string extension = text.substr(0, equals);
  if (extension[0] == '.') extension.erase(0, 1);
  // An extension with a dot or slash inside could never match, since Extension gives only what
  // follows a file name's last dot.
  if (extension.empty() || extension.find_first_of("./ \t") != std::string::npos) return false;
  // Filled aside, so that *language stays untouched when the text is refused. The build stays
  // empty.
  LanguageCommands parsed;
  parsed.extensions = {extension};
  parsed.run = SplitCommand(text.substr(equals + 1));
  if (parsed.run.empty()) return false;
  *language = std::move(parsed);
  return true;
}

SubmissionsFound FindSubmissions(const std::string& folder, const GateLanguages& languages,
                                 Language language) {
  SubmissionsFound found;
  std::vector<std::filesystem::directory_entry> top;
  if (!SortedEntries(folder, &top, &found.error)) return found;
  // Folders come by name here, run_time_error before time_limit_exceeded; the stable sort at the
  // end puts them in the order of the enum and keeps the names within each folder in order.
  for (const auto& entry : top) {
    std::error_code ignored;
    if (!entry.is_directory(ignored)) continue;  // a shared header, a note
    const std::string name = entry.path().filename().string();
    // Ends at kExpectedOutcomeCount when the name is no verdict's folder.
    int outcome = 0;
    while (outcome < kExpectedOutcomeCount &&
           name != OutcomeFolder(static_cast<ExpectedOutcome>(outcome)))
      ++outcome;
    if (outcome == kExpectedOutcomeCount) {
      found.skipped.push_back(name + "/: " + Say(language, texts::kNotAVerdictsFolder));
      continue;
    }
    std::vector<std::filesystem::directory_entry> files;
    std::string why;
    if (!SortedEntries(entry.path(), &files, &why)) {
      // Submissions of earlier folders stay in the result, so the caller must look at the error
      // first.
      found.error = name + ": " + why;
      return found;
    }
    for (const auto& file : files) {
      const std::string fileName = file.path().filename().string();
      const std::string shown = name + "/" + fileName;
      if (!file.is_regular_file(ignored)) {
        found.skipped.push_back(shown + ": " + Say(language, texts::kNotAFile));
        continue;
      }
      Submission submission;
      submission.name = shown;
      // Absolute, so that the path still names the file from another working directory.
      submission.source = std::filesystem::absolute(file.path(), ignored).string();
      submission.expected = static_cast<ExpectedOutcome>(outcome);
      submission.language = languages.For(fileName);
      if (submission.language == nullptr) {
        found.skipped.push_back(shown + ": " + Say(language, texts::kNoLanguageForItsExtension));
        continue;
      }
      found.submissions.push_back(std::move(submission));
    }
  }
  // Ordered by folder as the verdicts are, accepted first.
  std::stable_sort(found.submissions.begin(), found.submissions.end(),
                   [](const Submission& a, const Submission& b) { return a.expected < b.expected; });
  return found;
}
