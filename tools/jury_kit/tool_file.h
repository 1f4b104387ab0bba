#ifndef TOOLS_JURY_KIT_TOOL_FILE_H_
#define TOOLS_JURY_KIT_TOOL_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_writer.h"

// Files a tool must leave alone: the tests it reads, the files it wrote.
class ToolFiles final : public platform::FileSet {
 public:
  void Add(platform::FileIdentity identity) { files_.push_back(identity); }
  // The file the name leads to now, if there is one.
  void AddNamed(const char* name);
  bool Holds(uint64_t volume, uint64_t index) const override;

 private:
  std::vector<platform::FileIdentity> files_;
};

// Makes the file hold exactly contents, through the checker's own writer:
// never over a file that refused holds, whatever name leads there. False
// after saying why on standard error as tool; written, when given, gets the
// file written. links as the writer takes it: a set and its outputs are
// written with LinksReplaced.
bool WriteToolFile(const char* tool, const std::string& name,
                   const std::string& contents, const platform::FileSet& refused,
                   platform::FileIdentity* written = nullptr,
                   platform::LinkRule links = platform::LinksFollowed);

#endif  // TOOLS_JURY_KIT_TOOL_FILE_H_
