/*
 * Runs the checker on maps and strings held in memory. Install makes the object the current
 * platform, and Run calls a body until Exit throws back to it. File names pass through Resolve
 * before a lookup, so reads and result files agree on where a linked name leads. Both ways of
 * opening share OpenFound, whose handles are indices into open_ for Read, Size and Close. Console
 * output is recorded twice, as a pipe and as a terminal would get it.
 */
#include "platform/memory/memory_platform.h"

#include "platform/terminal_colours.h"

namespace platform {

MemoryPlatform::MemoryPlatform() = default;
MemoryPlatform::~MemoryPlatform() = default;

void MemoryPlatform::Install() { platform::Install({this, this, this}); }

int MemoryPlatform::Run(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProcessEnded& ended) {
    return ended.status;
  }
  return -1;
}

void MemoryPlatform::SetColour(Colour colour) {
  consoleText += pipeColours_.Switch(colour);
  terminalText += terminalColours_.Switch(colour);
}

void MemoryPlatform::Write(const char* data, size_t length) {
  consoleText.append(data, length);
  terminalText.append(data, length);
}

void MemoryPlatform::Tone() {
  consoleText += pipeColours_.Tone();
  terminalText += terminalColours_.Tone();
}

void MemoryPlatform::EndReport() {
  consoleText += pipeColours_.End();
  terminalText += terminalColours_.End();
}

std::string MemoryPlatform::Resolve(const std::string& path) const {
  std::string name = path;
  // Bounded, as a loop of links is bounded on a real system.
  for (int hops = 0; hops < 40; ++hops) {
    // With a linked to b and b to a, the 40 hops from a end at a again, and that name is used.
    auto link = links.find(name);
    if (link == links.end()) break;
    name = link->second;
  }
  return name;
}

OpenStatus MemoryPlatform::OpenReadOnly(const FileName& path,
                                        FileHandle* file) {
  *file = kNoFile;
  auto found = files.find(Resolve(path.text));
  if (found == files.end()) return OpenFailed;
  // Noted before the open is tried, so a file that fails to open is still kept from being a result
  // file.
  asked_.insert(found->first);
  return OpenFound(found->second, file);
}

OpenStatus MemoryPlatform::OpenStandardInput(FileHandle* file) {
  *file = kNoFile;
  if (!standardInput.has_value()) return OpenFailed;
  return OpenFound(*standardInput, file);
}

OpenStatus MemoryPlatform::OpenFound(const File& found, FileHandle* file) {
  // The limit is tested first, so it hides the file's own faults.
  if (openHandles >= handleLimit) return OpenNoResources;
  if (!found.openable) return OpenFailed;
  if (found.openFaults) return OpenFault;
  // Holds a pointer to the caller's File, so the entry must outlive the handle.
  open_.push_back({&found, 0});
  ++openHandles;
  *file = static_cast<FileHandle>(open_.size() - 1);
  return OpenOk;
}

ReadStatus MemoryPlatform::Read(FileHandle file, char* buffer,
                                size_t capacity, size_t* length) {
  OpenFile& open = open_.at(static_cast<size_t>(file));
  const std::string& bytes = open.file->bytes;
  // Past its own bytes the file goes on in rest, with offsets still counted from the file's start:
  // after 10 own bytes the first ReadAt gets 10. readChunk and readFailsAt do not apply there.
  if (open.position >= bytes.size() && open.file->rest != nullptr) {
    const ReadStatus status = open.file->rest->ReadAt(
        static_cast<int64_t>(open.position), buffer, capacity, length);
    if (status == ReadOk) open.position += *length;
    return status;
  }
  size_t count = bytes.size() - open.position;
  if (count > capacity) count = capacity;
  if (count > readChunk) count = readChunk;
  // With readFailsAt 4 and chunks of 3, the first read gives 3 bytes and the second, reaching 6,
  // fails whole. The count == 0 case makes a limit at the file's very end fail instead of
  // reporting the end.
  if (open.position + count > open.file->readFailsAt ||
      (count == 0 && open.position >= open.file->readFailsAt)) {
    return ReadFailed;
  }
  if (count == 0) return ReadEnd;
  bytes.copy(buffer, count, open.position);
  open.position += count;
  *length = count;
  return ReadOk;
}

bool MemoryPlatform::Size(FileHandle file, int64_t* size) {
  const File* open = open_.at(static_cast<size_t>(file)).file;
  if (open->sizeFails) return false;
  *size = open->rest != nullptr ? open->rest->Size()
                                : static_cast<int64_t>(open->bytes.size());
  return true;
}

void MemoryPlatform::Close(FileHandle file) {
  // The slot stays, so handles are not reused: after 0 and 1 are opened and 0 closed, the next is
  // 2.
  open_.at(static_cast<size_t>(file)).file = nullptr;
  --openHandles;
}

bool MemoryPlatform::WriteResultFile(const FileName& path, const char* data,
                                     size_t length) {
  std::string name = Resolve(path.text);
  // Failing names are matched as given, asked ones after links are followed.
  if (failingResultFiles.count(path.text) != 0 || asked_.count(name) != 0) {
    return false;
  }
  resultFiles[name].assign(data, length);
  return true;
}

int MemoryPlatform::ArgumentCount() {
  return static_cast<int>(arguments.size());
}

const char* MemoryPlatform::Argument(int index) {
  return arguments.at(static_cast<size_t>(index)).c_str();
}

const char* MemoryPlatform::OwnPath() { return ownPath.c_str(); }

void MemoryPlatform::Exit(int status) {
  ++exitCount;
  throw ProcessEnded{status};
}

}  // namespace platform
