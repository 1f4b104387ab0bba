#ifndef PLATFORM_WRITER_HOOK_H_
#define PLATFORM_WRITER_HOOK_H_

// For tests only: the moments in WriteFileSafely where another process
// could swap a name, so that a test swaps it there and needs no luck.
namespace platform {

enum WriterMoment {
  MomentFolderOpened,      // the links followed, the final folder open
  MomentNameFree,          // the file about to be made at the final name
  MomentTemporaryCreated,  // the new file made, nothing written yet
  MomentTemporaryWritten,  // the new file whole, not yet given its mode or name
  // A name for a new file drawn, nothing made there yet (WriterMomentName);
  // POSIX only.
  MomentTemporaryNamed,
};

using WriterHook = void (*)(WriterMoment moment);

// Null (the default) runs nothing.
void SetWriterHookForTests(WriterHook hook);

// The name, relative to the folder written, that the moment being reached
// is about; null for a moment about none.
const char* WriterMomentName();

// What each system's writer calls at each moment.
void ReachWriterMoment(WriterMoment moment, const char* name = nullptr);

}  // namespace platform

#endif  // PLATFORM_WRITER_HOOK_H_
