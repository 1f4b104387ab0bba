#ifndef PLATFORM_FILE_WRITER_H_
#define PLATFORM_FILE_WRITER_H_

#include <cstddef>
#include <cstdint>

// The one way anything here writes a file: the checker's result file, a
// front-end's feedback files, every file a jury tool makes. A file of a
// test is never what gets written, whatever name leads there.
namespace platform {

// A file by its volume and its number there (device and inode, volume
// serial and file index), which every name of it shares.
struct FileIdentity {
  uint64_t volume;
  uint64_t index;
};

// Files that a write must leave alone.
class FileSet {
 public:
  virtual bool Holds(uint64_t volume, uint64_t index) const = 0;

 protected:
  // Never deleted through the interface, so no virtual destructor.
  ~FileSet() = default;
};

enum class [[nodiscard]] WriteOutcome : uint8_t {
  WriteDone,
  WriteRefused,  // the name leads to one of the files to leave alone
  WriteFailed,   // a step failed; the system's error number says which
  // LinksReplaced: a link, or a file with other names, is at the name, and
  // no new file could take it (the error number says why); nothing changed.
  WriteSharedKept,
};
using enum WriteOutcome;

// Whether a symlink at the name is followed, so that it stays and its
// target gets the bytes, or makes the write fail: a file that must stay in
// its folder. LinksReplaced never writes through the name onto a file that
// other names reach: a symlink there, or a file with several names, gets a
// new file of its own put at the name, so the link's target and the other
// names keep their bytes; where that cannot be done the write fails. A jury
// tool's set is so written, since a jury's older copies may share its files.
enum LinkRule : uint8_t { LinksFollowed, LinksRefused, LinksReplaced };

// Makes the file that path leads to hold exactly data. The way is
// chosen from the facts of the file actually opened (ChooseWay); a name
// that holds nothing gets a file made there exclusively, taken away again
// if the write fails; a replacement is written whole beside the old file
// and renamed over it, and when that fails the old bytes stay. A
// replacement that cannot be made (a folder that takes no new file, an
// owner that cannot be given, a name its folder will not let go of) falls
// back to writing the old file in place. path is in the system's own
// narrow encoding, as the C runtime's arguments give it. Not reentrant: it
// keeps its names in static storage, off the stack.
WriteOutcome WriteFileSafely(const char* path, const char* data,
                             size_t length, const FileSet& refused,
                             FileIdentity* written = nullptr,
                             LinkRule links = LinksFollowed);

// The file path leads to now, its links followed; false when there is none
// or it cannot be looked at.
bool IdentifyFile(const char* path, FileIdentity* identity);

// What the file found at the name is; the same on every system.
enum TargetKind : uint8_t {
  TargetAbsent,
  TargetRegular,
  TargetFolder,
  TargetOther,  // a device, a FIFO, a socket: only ever written through
};

struct TargetFacts {
  TargetKind kind;
  bool refused;       // one of the files to leave alone
  bool severalNames;  // a hard link: every name must see the new bytes
  // An ACL or extended attributes that a new file would not carry.
  bool ownAttributes;
};

enum class [[nodiscard]] WriteWay : uint8_t {
  // Made at the name itself, exclusively, the writer's alone until whole.
  WayCreate,
  WayReplace,  // a whole new file renamed over the name
  WayInPlace,  // written through the file itself, then cut to length
  WayRefuse,
};
using enum WriteWay;

WriteWay ChooseWay(const TargetFacts& facts, LinkRule links = LinksFollowed);

}  // namespace platform

#endif  // PLATFORM_FILE_WRITER_H_
