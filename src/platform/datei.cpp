/*
 * Resolves a path to the file its symbolic links lead to, gathers the bytes in a temporary file
 * beside it and renames that file into place. A writer is used in the order constructor, Write as
 * often as needed, Commit; the destructor clears away whatever was not committed. An open
 * descriptor marks a writer that can still take bytes, and the first write error is stored until
 * Commit reports it. The whole-file and writability helpers are short uses of that writer, while
 * the file comparison shares its link resolution.
 */
#include "platform/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/zitat.h"
#include "text/text.h"

namespace holdeq {

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;
constexpr int kMaxLinks = 40;  // as the kernel allows in one path

// Callers pass errno before any other system call can change it. A code without a text of its own
// is shown as its number.
std::string Reason(int err) {
  switch (err) {
    case ENOSPC: return _("Datenträger voll");
    case EDQUOT: return _("Speicherkontingent erschöpft");
    case EFBIG: return _("Datei zu groß");
    case EROFS: return _("Dateisystem nur lesbar");
    case EACCES:
    case EPERM: return _("keine Berechtigung");
    case EISDIR: return _("ein Verzeichnis, keine Datei");
    case ENOTDIR: return _("ein Teil des Pfades ist kein Verzeichnis");
    case ENOENT: return _("Verzeichnis fehlt");
    case ELOOP: return _("zu viele symbolische Verweise");
    case ENAMETOOLONG: return _("Name zu lang");
    case EIO: return _("Ein-/Ausgabefehler");
    case EBUSY:
    case ETXTBSY: return _("Datei belegt");
    default: return Einsetzen(_("Systemfehler {0}"), {std::to_string(err)});
  }
}

std::runtime_error Error(const std::string& path, const std::string& reason) {
  return std::runtime_error(Quoted(path) + ": " + reason);
}

// Gives "." for "a.txt", "/" for "/a.txt" and "/x" for "/x/a.txt", so the result can be used as a
// folder in each case.
std::string Folder(const std::string& p) {
  const auto slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : p.substr(0, slash);
}

std::string Name(const std::string& p) {
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Follows symbolic links from `path` to where they end. `exists` tells whether a file is there;
// then `st` describes it. A missing folder counts as not existing (found when the file is made).
std::string Follow(const std::string& path, struct stat& st, bool& exists) {
  std::string p = path;
  // Up to 40 links are followed, and the extra pass examines what the last one points to. Links
  // that form a circle use up the passes and end in the ELOOP error.
  for (int i = 0; i <= kMaxLinks; ++i) {
    // lstat describes the link itself, where stat would go through it. ENOENT is no error here: a
    // link may point to a file that is still to be made.
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) throw Error(path, Reason(errno));
      exists = false;
      return p;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return p;
    }
    // One byte more than the reported length: if readlink fills the buffer completely, the link
    // has grown since lstat and may be cut off. A reported size of 0 gets room for 255 bytes.
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) throw Error(path, Reason(errno));
    if (static_cast<std::size_t>(n) >= link.size()) throw Error(path, _("Verweis ändert sich gerade"));
    link.resize(static_cast<std::size_t>(n));
    // A relative link counts from the folder the link lies in, not from the working directory:
    // "../c" found in /a/b/l becomes /a/b/../c.
    p = link.front() == '/' ? link : Folder(p) + "/" + link;
  }
  throw Error(path, Reason(ELOOP));
}

// The mask can be read only by setting it, so it is put back at once. A mask of 022 turns 0666
// into 0644 for a new file.
mode_t Umask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

}  // namespace

TFileWriter::TFileWriter(const std::string& path) : path_(path) {
  if (path.empty()) throw Error(path, _("kein Dateiname"));
  struct stat st {};
  bool exists = false;
  target_ = Follow(path, st, exists);
  if (exists && S_ISDIR(st.st_mode)) throw Error(path, Reason(EISDIR));
  if (exists && !S_ISREG(st.st_mode)) throw Error(path, _("keine gewöhnliche Datei"));
  // The rename needs write permission on the folder only, so without this check a read-only target
  // would be replaced.
  if (exists && ::access(target_.c_str(), W_OK) != 0)
    throw Error(path, errno == EACCES ? _("Datei schreibgeschützt") : Reason(errno));
  const std::string folder = Folder(target_);
  // The temporary file shares the target's folder because rename cannot move a file to another
  // file system. mkstemp writes the final name over the X's in this string.
  std::string temp = (folder == "/" ? "" : folder) + "/.holdeq-XXXXXX";
  fd_ = ::mkstemp(temp.data());
  if (fd_ < 0) {
    // Saved first, since the stat call below may overwrite errno.
    const int err = errno;
    struct stat fst {};
    const bool there = ::stat(folder.c_str(), &fst) == 0;
    if (err == ENOENT || err == ENOTDIR) {
      if (!there) throw Error(path, Einsetzen(_("Verzeichnis {0} fehlt"), {Quoted(folder)}));
      if (!S_ISDIR(fst.st_mode)) throw Error(path, Einsetzen(_("{0} ist kein Verzeichnis"), {Quoted(folder)}));
      throw Error(path, Einsetzen(_("im Verzeichnis {0} lässt sich keine Datei anlegen"), {Quoted(folder)}));
    }
    if (err == EACCES || err == EPERM)
      throw Error(path, Einsetzen(_("Verzeichnis {0} nicht schreibbar"), {Quoted(folder)}));
    throw Error(path, Reason(err));
  }
  temp_ = temp;
  // The new file gets the old one's permissions, or those a newly created file would get.
  ::fchmod(fd_, exists ? (st.st_mode & 07777) : (0666 & ~Umask()));
}

TFileWriter::~TFileWriter() {
  // The descriptor is still open here if Commit was not reached; Commit and Fail both set it to
  // -1.
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void TFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0 || !error_.empty()) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferBytes) Flush();
}

void TFileWriter::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size() && error_.empty()) {
    // write may take fewer bytes than offered: after 40000 of 65536 the next pass offers the
    // remaining 25536. A call interrupted by a signal is repeated.
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      error_ = Reason(errno);
  }
  // Emptied after a failure too: the unwritten rest is dropped, and the stored error makes Commit
  // fail.
  buffer_.clear();
}

void TFileWriter::Fail(const std::string& reason) {
  if (fd_ >= 0) ::close(fd_);
  // With the descriptor at -1 and the name cleared, the destructor does not close or unlink a
  // second time.
  fd_ = -1;
  ::unlink(temp_.c_str());
  temp_.clear();
  throw Error(path_, reason);
}

void TFileWriter::Commit() {
  if (fd_ < 0) throw Error(path_, _("bereits geschrieben"));
  Flush();
  if (!error_.empty()) Fail(error_);
  // Synced before the rename, so that after a crash the target's name does not stand for data that
  // had not reached the disk.
  if (::fsync(fd_) != 0) Fail(Reason(errno));
  const int fd = fd_;
  // Reset before close, so that Fail does not close the same number again if close reports an
  // error.
  fd_ = -1;
  if (::close(fd) != 0) Fail(Reason(errno));
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(Reason(errno));
  committed_ = true;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  TFileWriter out(path);
  out.Write(bytes);
  out.Commit();
}

// The probe is destroyed without a Commit, which removes its temporary file.
void CheckWritable(const std::string& path) { TFileWriter probe(path); }

bool SameFile(const std::string& a, const std::string& b) {
  struct Place {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string where;  // resolved folder and name of a file still to be made
  };
  auto place = [](const std::string& path) {
    Place p;
    struct stat st {};
    std::string target;
    try {
      target = Follow(path, st, p.exists);
    } catch (const std::runtime_error&) {
      // A path that cannot be followed is compared as it was given; exists is still false at this
      // point.
      p.where = path;
      return p;
    }
    if (p.exists) {
      p.dev = st.st_dev;
      p.ino = st.st_ino;
      return p;
    }
    // Resolving the folder makes "x" and "./x" equal before the file exists. If realpath fails,
    // the folder is compared as written; free accepts the null pointer.
    char* folder = ::realpath(Folder(target).c_str(), nullptr);
    p.where = (folder ? std::string(folder) : Folder(target)) + "/" + Name(target);
    std::free(folder);
    return p;
  };
  const Place x = place(a), y = place(b);
  if (x.exists != y.exists) return false;
  return x.exists ? x.dev == y.dev && x.ino == y.ino : x.where == y.where;
}

}  // namespace holdeq
