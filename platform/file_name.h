#ifndef PLATFORM_FILE_NAME_H_
#define PLATFORM_FILE_NAME_H_

namespace platform {

// A file's name as the system gave it. text is the checker's bytes, for
// messages and, where the system names files so, the name itself; on
// Windows wide is the whole UTF-16 name text was made from, which opens its
// own file where code page 866 cannot spell it. The two travel together,
// so a copied name still opens the file it named.
struct FileName {
  // A name that is whole in its bytes, as on POSIX or in a test's double.
  constexpr FileName(const char* name) : text(name) {}  // NOLINT: implicit
  constexpr FileName(const char* name, const wchar_t* wholeName)
      : text(name), wide(wholeName) {}

  const char* text;
  const wchar_t* wide = nullptr;  // null: text is the whole name
};

}  // namespace platform

#endif  // PLATFORM_FILE_NAME_H_
