/*
 * Turns raw fuzz bytes into a run of the checker on a machine held in memory. ReadFuzzCase splits
 * the bytes into a header and five parts and rejects no input; RunFuzzCase fills the machine from
 * the case and runs the checker on it. A run leaves the case unchanged, so the same case can be
 * run again on another machine with another argument count.
 */
#include "fuzz/fuzz_case.h"

#include <string_view>

#include "die_path/run_checker.h"

namespace {

constexpr std::string_view kPartSeparator = "~~~\n";
constexpr const char* kFileNames[FuzzCase::kFileCount] = {
    "input.txt", "output.txt", "answer.txt"};
constexpr char kMissingFlags[] = "ioa";
constexpr char kReadFailFlags[] = "IOA";
constexpr int kAnswer = 2;

void ReadHeader(std::string_view header, FuzzCase* fuzzCase) {
  if (header.empty()) return;
  // The character '0' is 48, a multiple of 6, which is why the digits '0' to '5' give their own
  // values.
  fuzzCase->argumentCount = static_cast<uint8_t>(header[0]) % 6;
  size_t chunk = 0;
  int handles = 0;
  for (char flag : header.substr(1)) {
    for (int i = 0; i < FuzzCase::kFileCount; ++i) {
      if (flag == kMissingFlags[i]) fuzzCase->missing[i] = true;
      if (flag == kReadFailFlags[i]) fuzzCase->readFails[i] = true;
    }
    if (flag == 's') fuzzCase->answerSizeFails = true;
    if (flag == 'f') fuzzCase->resultFileFails = true;
    if (flag == 'c') ++chunk;
    if (flag == 'h') ++handles;
  }
  if (chunk != 0) fuzzCase->readChunk = chunk;
  // One h gives a limit of 0 and hhh gives 2; without any, the default stays unlimited.
  if (handles != 0) fuzzCase->handleLimit = handles - 1;
}

// Names are written on a line of their own in a seed; the break is no part
// of them.
std::string WithoutLineBreak(std::string_view part) {
  if (!part.empty() && part.back() == '\n') part.remove_suffix(1);
  return std::string(part);
}

}  // namespace

FuzzCase ReadFuzzCase(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  FuzzCase fuzzCase;
  size_t headerEnd = rest.find('\n');
  ReadHeader(rest.substr(0, headerEnd), &fuzzCase);
  rest = headerEnd == std::string_view::npos ? std::string_view()
                                             : rest.substr(headerEnd + 1);
  std::string parts[5];
  for (std::string& part : parts) {
    size_t end = rest.find(kPartSeparator);
    part = std::string(rest.substr(0, end));
    // The parts not reached stay empty. After a fifth separator the loop ends by itself, and
    // whatever follows is ignored.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + kPartSeparator.size());
  }
  for (int i = 0; i < FuzzCase::kFileCount; ++i) fuzzCase.fileBytes[i] = parts[i];
  fuzzCase.resultName = WithoutLineBreak(parts[3]);
  fuzzCase.ownPath = WithoutLineBreak(parts[4]);
  return fuzzCase;
}

const char* FuzzFileName(int i) { return kFileNames[i]; }

std::string NamedResultFile(const FuzzCase& fuzzCase, int argumentCount) {
  if (argumentCount != 4) return "";
  return std::string(fuzzCase.resultName.c_str());
}

int RunFuzzCase(const FuzzCase& fuzzCase, int argumentCount,
                platform::MemoryPlatform& machine) {
  for (int i = 0; i < FuzzCase::kFileCount; ++i) {
    // A missing file is never put on the machine, so its bytes and its failure flags have no
    // effect.
    if (fuzzCase.missing[i]) continue;
    platform::MemoryPlatform::File& file = machine.files[kFileNames[i]];
    file.bytes = fuzzCase.fileBytes[i];
    if (fuzzCase.readFails[i]) file.readFailsAt = file.bytes.size() / 2;
    if (i == kAnswer) file.sizeFails = fuzzCase.answerSizeFails;
  }
  const std::string arguments[] = {kFileNames[0], kFileNames[1], kFileNames[2],
                                   fuzzCase.resultName, "extra.txt"};
  // The count must not exceed the five names above; the header's modulo keeps it within 0 to 5.
  for (int i = 0; i < argumentCount; ++i) machine.arguments.push_back(arguments[i]);
  machine.ownPath = fuzzCase.ownPath;
  machine.readChunk = fuzzCase.readChunk;
  machine.handleLimit = fuzzCase.handleLimit;
  if (fuzzCase.resultFileFails) {
    // Cut at the first NUL, as in NamedResultFile, so that the failure is set for the name the
    // command line would pass.
    machine.failingResultFiles.insert(fuzzCase.resultName.c_str());
  }
  machine.Install();
  return machine.Run(RunChecker);
}
