// rand_s: the system's own random numbers, for names no one can guess.
#define _CRT_RAND_S
#include <stdlib.h>

#include <cstring>
#include <cwchar>

#include "platform/cp866.h"
#include "platform/file_writer.h"
#include "platform/win32/handles.h"
#include "platform/win32/native_platform.h"
#include "platform/writer_hook.h"

namespace platform {
namespace {

constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Where name's folder part ends: after its last separator, or after a drive.
size_t FolderLength(const wchar_t* name) {
  size_t folder = 0;
  for (size_t i = 0; name[i] != L'\0'; ++i)
    if (name[i] == L'\\' || name[i] == L'/' || (i == 1 && name[i] == L':'))
      folder = i + 1;
  return folder;
}

// A file that is open anywhere, if only for a moment to look at it (another
// checker writing the same result does), cannot be replaced until it is
// closed; the move is tried again for a while before the file is given up.
bool MoveOver(const wchar_t* from, const wchar_t* to) {
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING)) return true;
    DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
        attempt == 300) {
      return false;
    }
    Sleep(attempt < 20 ? 1 : 10);
  }
}

// No access and every sharing: it disturbs no other handle, opens a file
// whatever its sharing, and follows links; a folder opens only so.
HANDLE OpenToLookAt(const wchar_t* name, DWORD flags = 0) {
  return CreateFileW(name, 0, kShareAll, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& information,
              const FileIdentity& identity) {
  return information.dwVolumeSerialNumber == identity.volume &&
         FileIndex(information) == identity.index;
}

// The folder a name lies in, held until the write is over: its handle
// shares no deletion, so the folder cannot be renamed away meanwhile.
class HeldFolder {
 public:
  HeldFolder() = default;
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

  // The folder of name, opened through room; held, the name under the
  // folder's final path, or as given when the system cannot tell that path
  // (Wine, past MAX_PATH), goes into *held. room and finalName hold size
  // characters.
  bool Hold(const wchar_t* name, wchar_t* room, wchar_t* finalName,
            size_t size, const wchar_t** held) {
    size_t folder = FolderLength(name);
    size_t last = std::wcslen(name + folder);
    if (folder + 2 >= size) return false;
    std::wmemcpy(room, name, folder);
    room[folder] = L'\0';
    // No folder part, or only a drive: the current folder there. A
    // separator at the end goes, unless it is a root's.
    if (folder == 0 || room[folder - 1] == L':') {
      room[folder] = L'.';
      room[folder + 1] = L'\0';
    } else if (folder > 1 && room[folder - 2] != L':') {
      room[folder - 1] = L'\0';
    }
    handle_ = CreateFileW(room, FILE_LIST_DIRECTORY,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    DWORD got = GetFinalPathNameByHandleW(handle_, finalName,
                                          static_cast<DWORD>(size),
                                          FILE_NAME_NORMALIZED);
    *held = name;
    if (got == 0 || got + last + 2 >= size) return true;
    finalName[got] = L'\\';
    std::wmemcpy(finalName + got + 1, name + folder, last + 1);
    *held = finalName;
    return true;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

enum TakenName : uint8_t { TakenByPlainFile, TakenByRefusedFile, TakenOtherwise };

// What was made at a name since it was found free, looked at where it
// stands, never followed. Plain: a regular file with that one name, as a
// writer of the same result makes; never a link, nor another file's name.
TakenName LookAtTakenName(const wchar_t* name, const FileSet& refused) {
  HANDLE look = OpenToLookAt(name, FILE_FLAG_OPEN_REPARSE_POINT);
  if (look == INVALID_HANDLE_VALUE) return TakenOtherwise;
  BY_HANDLE_FILE_INFORMATION information;
  bool seen = GetFileType(look) == FILE_TYPE_DISK &&
              GetFileInformationByHandle(look, &information);
  CloseHandle(look);
  if (!seen) return TakenOtherwise;
  if (refused.Holds(information.dwVolumeSerialNumber, FileIndex(information)))
    return TakenByRefusedFile;
  constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY |
                              FILE_ATTRIBUTE_REPARSE_POINT |
                              FILE_ATTRIBUTE_READONLY;
  return (information.dwFileAttributes & kNotPlain) == 0 &&
                 information.nNumberOfLinks == 1
             ? TakenByPlainFile
             : TakenOtherwise;
}

// The new bytes from the start, then the file cut to their length. Only
// through the very file the facts were found on.
bool WriteInPlace(const wchar_t* name, TargetKind kind,
                  const FileIdentity& identity, const char* data,
                  size_t length) {
  HANDLE file = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool same = true;
  if (kind == TargetRegular) {
    BY_HANDLE_FILE_INFORMATION information;
    same = GetFileInformationByHandle(file, &information) &&
           SameFile(information, identity);
  }
  bool written = same && WriteAll(file, data, length) &&
                 (kind != TargetRegular || SetEndOfFile(file));
  bool closed = CloseHandle(file) != 0;
  return written && closed;
}

// Every byte into a file just made, which is then closed; the file's
// identity, when it can be told, into *written.
bool Fill(HANDLE file, const char* data, size_t length,
          FileIdentity* written) {
  ReachWriterMoment(MomentTemporaryCreated);
  bool whole = WriteAll(file, data, length);
  BY_HANDLE_FILE_INFORMATION information;
  if (whole && written != nullptr &&
      GetFileInformationByHandle(file, &information)) {
    *written = {information.dwVolumeSerialNumber, FileIndex(information)};
  }
  bool closed = CloseHandle(file) != 0;
  if (whole && closed) ReachWriterMoment(MomentTemporaryWritten);
  return whole && closed;
}

}  // namespace

bool Win32Files::Identify(const wchar_t* name, FileIdentity* identity) {
  HANDLE probe = OpenToLookAt(name);
  if (probe == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information;
  bool found = GetFileType(probe) == FILE_TYPE_DISK &&
               GetFileInformationByHandle(probe, &information);
  if (found) *identity = {information.dwVolumeSerialNumber, FileIndex(information)};
  CloseHandle(probe);
  return found;
}

const wchar_t* Win32Files::AnsiName(const char* path) {
  int length = MultiByteToWideChar(CP_ACP, 0, path, -1, given_,
                                   static_cast<int>(kNameRoom));
  if (length <= 0) given_[0] = L'\0';
  return given_;
}

HANDLE Win32Files::CreateTemporaryBeside(const wchar_t* name,
                                         const wchar_t** temporary) {
  size_t folder = FolderLength(name);
  if (folder + 64 >= kNameRoom) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return INVALID_HANDLE_VALUE;
  }
  std::wmemcpy(temporaryName_, name, folder);
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Sixteen hex digits no other process can guess, so a name made ready
    // in advance cannot stand in the way.
    unsigned int halves[2] = {};
    rand_s(&halves[0]);
    rand_s(&halves[1]);
    uint64_t random = (uint64_t{halves[0]} << 32) | halves[1];
    size_t length = folder;
    std::wmemcpy(temporaryName_ + length, L".check-", 7);
    length += 7;
    for (int i = 0; i < 16; ++i)
      temporaryName_[length++] = L"0123456789abcdef"[(random >> (4 * i)) & 15];
    std::wmemcpy(temporaryName_ + length, L".tmp", 5);
    *temporary = SystemForm(temporaryName_, temporaryWhole_);
    // Shared with no one until it is whole.
    HANDLE file = CreateFileW(*temporary, GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
      return file;
  }
  return INVALID_HANDLE_VALUE;
}

// The policy is ChooseWay's, as on every system. A symlink is followed
// once, to the file's final name, and everything after works on that name,
// so the link stays and its target gets the bytes.
WriteOutcome Win32Files::WriteWide(const wchar_t* name, const char* data,
                                   size_t length, const FileSet& refused,
                                   FileIdentity* written, LinkRule links) {
  const wchar_t* target = SystemForm(name, whole_);
  bool linkAtName = false;
  if (links != LinksFollowed) {
    DWORD attributes = GetFileAttributesW(target);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      if (links == LinksRefused) return WriteFailed;
      linkAtName = true;
    }
  }
  TargetFacts facts = {TargetAbsent, false, false, false};
  FileIdentity identity = {};
  bool readOnly = false;
  HANDLE probe = OpenToLookAt(target);
  HeldFolder folder;
  if (linkAtName) {
    // The link itself gets a new file put in its place; what it leads to
    // is only looked at, and refused as by any other name.
    FileIdentity led = {};
    if (probe != INVALID_HANDLE_VALUE) {
      CloseHandle(probe);
      if (Identify(target, &led) && refused.Holds(led.volume, led.index))
        return WriteRefused;
    }
    probe = INVALID_HANDLE_VALUE;
    facts = {TargetRegular, false, true, false};
  } else if (probe == INVALID_HANDLE_VALUE) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return WriteFailed;
    // A link to nothing has no final name to write.
    HANDLE link = OpenToLookAt(target, FILE_FLAG_OPEN_REPARSE_POINT);
    if (link != INVALID_HANDLE_VALUE) {
      CloseHandle(link);
      return WriteFailed;
    }
    // The new file goes into the folder the name lies in now, by its final
    // path, so that a link on the way swapped meanwhile leads nowhere else;
    // the name is looked at again there.
    if (!folder.Hold(target, final_, held_, kNameRoom, &target))
      return WriteFailed;
    ReachWriterMoment(MomentFolderOpened);
    probe = OpenToLookAt(target);
    if (probe == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_NOT_FOUND)
      return WriteFailed;
  }
  if (probe == INVALID_HANDLE_VALUE) {
    ReachWriterMoment(MomentNameFree);
  } else {
    facts.kind = TargetOther;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(probe) == FILE_TYPE_DISK) {
      if (!GetFileInformationByHandle(probe, &information)) {
        CloseHandle(probe);
        return WriteFailed;
      }
      DWORD attributes = information.dwFileAttributes;
      identity = {information.dwVolumeSerialNumber, FileIndex(information)};
      facts.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetFolder
                                                                : TargetRegular;
      facts.refused = refused.Holds(identity.volume, identity.index);
      facts.severalNames = information.nNumberOfLinks > 1;
      readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
      DWORD got = GetFinalPathNameByHandleW(probe, final_, kNameRoom,
                                            FILE_NAME_NORMALIZED);
      if (got > 0 && got < kNameRoom) target = final_;
    }
    CloseHandle(probe);
  }
  WriteWay way = ChooseWay(facts, links);
  if (way == WayRefuse) return facts.refused ? WriteRefused : WriteFailed;
  // The other names must keep their bytes: never in place then.
  const bool shared = facts.severalNames && links == LinksReplaced;
  const bool inPlaceAllowed = facts.kind == TargetRegular && !shared;
  // Neither a new file nor the old one may take a read-only file's place.
  if (readOnly) return WriteFailed;
  if (written != nullptr) *written = identity;
  if (way == WayInPlace) {
    return WriteInPlace(target, facts.kind, identity, data, length)
               ? WriteDone
               : WriteFailed;
  }
  if (way == WayCreate) {
    // Made at the name in the held folder, shared with no one until whole;
    // a name taken meanwhile is never written through.
    HANDLE file = CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      if (Fill(file, data, length, written)) return WriteDone;
      DeleteFileW(target);
      return WriteFailed;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return WriteFailed;
    // Another checker's result, as a judge running several at once gets:
    // replaced whole below, as an earlier result is; nothing else is.
    switch (LookAtTakenName(target, refused)) {
      case TakenByPlainFile: break;
      case TakenByRefusedFile: return WriteRefused;
      case TakenOtherwise:
        SetLastError(ERROR_FILE_EXISTS);
        return WriteFailed;
    }
  }
  const wchar_t* temporary = nullptr;
  HANDLE file = CreateTemporaryBeside(target, &temporary);
  if (file == INVALID_HANDLE_VALUE) {
    if (shared && GetLastError() == ERROR_ACCESS_DENIED) return WriteSharedKept;
    // A folder that takes no new file can still have its file rewritten.
    return inPlaceAllowed && GetLastError() == ERROR_ACCESS_DENIED &&
                   WriteInPlace(target, facts.kind, identity, data, length)
               ? WriteDone
               : WriteFailed;
  }
  bool filled = Fill(file, data, length, written);
  if (filled && MoveOver(temporary, target)) return WriteDone;
  DWORD moveError = GetLastError();
  DeleteFileW(temporary);
  if (shared && filled) {
    SetLastError(moveError);
    return WriteSharedKept;
  }
  // A file that the judge holds without letting it be replaced is rewritten
  // where it is; a failed write leaves it alone.
  return inPlaceAllowed && filled &&
                 WriteInPlace(target, facts.kind, identity, data, length)
             ? WriteDone
             : WriteFailed;
}

bool Win32Files::WriteResultFile(const FileName& path, const char* data,
                                 size_t length) {
  return WriteWide(WideName(path), data, length, testFiles_) == WriteDone;
}

const wchar_t* Win32Files::MessageName(const FileName& folder,
                                       const char* name) {
  const wchar_t* wideFolder = WideName(folder);
  size_t folderLength = std::wcslen(wideFolder);
  size_t nameLength = std::strlen(name);
  bool separated = folderLength > 0 && (wideFolder[folderLength - 1] == L'\\' ||
                                        wideFolder[folderLength - 1] == L'/');
  size_t start = folderLength + (separated ? 0 : 1);
  if (start + nameLength >= kNameRoom) return nullptr;
  std::wmemcpy(messageName_, wideFolder, folderLength);
  messageName_[folderLength] = L'\\';
  for (size_t i = 0; i < nameLength; ++i)
    messageName_[start + i] = WideFromCp866(name[i]);
  messageName_[start + nameLength] = L'\0';
  return messageName_;
}

bool Win32Files::WriteMessageFile(const FileName& folder, const char* name,
                                  const char* data, size_t length) {
  const wchar_t* message = MessageName(folder, name);
  // Nothing of it goes outside the folder the judge made for it.
  return message != nullptr &&
         WriteWide(message, data, length, testFiles_, nullptr,
                   LinksRefused) == WriteDone;
}

bool Win32Files::RemoveMessageFile(const FileName& folder, const char* name) {
  const wchar_t* message = MessageName(folder, name);
  if (message == nullptr) return false;
  const wchar_t* target = SystemForm(message, whole_);
  DWORD attributes = GetFileAttributesW(target);
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return GetLastError() == ERROR_FILE_NOT_FOUND;
  // Only a file of the writer's own: never a link, a folder or a test file.
  if ((attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return false;
  FileIdentity identity;
  if (!Identify(target, &identity) ||
      testFiles_.Holds(identity.volume, identity.index))
    return false;
  return DeleteFileW(target) != 0;
}

}  // namespace platform
