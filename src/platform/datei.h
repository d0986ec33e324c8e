// Files written whole or not at all. The bytes go to a temporary file in the target's folder,
// which replaces the target by one rename when everything has been written; a symbolic link is
// followed (the file it points to is replaced, the link stays). Every error is a
// std::runtime_error with one German line: the file as given, quoted, and the reason.
#pragma once
#include <string>
#include <string_view>

namespace holdeq {

class TFileWriter {
 public:
  // Creates the temporary file beside the target. Throws when the target cannot be written: a
  // missing or unwritable folder, an existing target that is no regular file or is read-only.
  explicit TFileWriter(const std::string& path);
  // Without a Commit the temporary file is removed; the target stays as it was.
  ~TFileWriter();
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  // Appends bytes (buffered). Throws nothing: the first failure is kept for Commit, and later
  // writes do nothing.
  void Write(std::string_view bytes);
  // Writes out the buffer, syncs and closes the temporary file and renames it onto the target.
  // Throws on any failure, the kept one included; then the temporary file is gone as well.
  void Commit();
  const std::string& Path() const { return path_; }

 private:
  void Flush();
  [[noreturn]] void Fail(const std::string& reason);
  std::string path_;    // as given, for messages
  std::string target_;  // after following symbolic links
  std::string temp_;
  int fd_ = -1;
  std::string buffer_;
  std::string error_;  // first write failure; empty while all is well
  bool committed_ = false;
};

// Writes `bytes` as the whole file `path` (see TFileWriter).
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Proves that `path` can be written by creating and removing the temporary file that
// TFileWriter would use; throws as TFileWriter's constructor does.
void CheckWritable(const std::string& path);

// True when both paths name the same file, after symbolic links: the same device and inode for
// an existing file, the same resolved folder and name for one still to be made.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace holdeq
