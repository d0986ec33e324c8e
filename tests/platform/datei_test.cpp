// Files written whole or not at all: the writer, its up-front check, what counts as the same
// file, and file names quoted in messages.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/datei.h"
#include "platform/zitat.h"
#include "support/privater_ordner.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

// Runs the file functions against real files, in a folder per test named after the running test. A
// test lays out files and links, calls the writer or the check, then compares content, permission
// bits or the list of names in the folder; that list is what reveals a leftover temporary file.
// The test of a failed write does its writing in a child process and gets the message back through
// a pipe. The quoting test needs no folder.
class Datei : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(test::PrivaterOrdner()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
  }
  // Joins without normalising, so Pfad("sub/../neu.txt") keeps its dots; the SameFile table
  // depends on that.
  std::string Pfad(const std::string& name) const { return (dir / name).string(); }
  // A file that cannot be opened reads as "", the same as an empty one, so the tests expect
  // non-empty content.
  static std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Anlegen(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad) << inhalt; }
  std::vector<std::string> Namen() const { return test::NamenIn(dir); }
  static unsigned Rechte(const std::string& pfad) { return static_cast<unsigned>(fs::status(pfad).permissions()); }

  fs::path dir;
};

TEST_F(Datei, ErsetztDasZielErstBeimAbschluss) {
  Anlegen(Pfad("d.txt"), "alt");
  // 0640 differs from the 0644 a new file gets under the common umask 022, so a writer that
  // ignored the old permissions would be noticed.
  fs::permissions(Pfad("d.txt"), fs::perms(0640));
  const std::string neu = "neu " + std::string(200000, 'x');  // more than one buffer
  {
    TFileWriter w(Pfad("d.txt"));
    w.Write(neu.substr(0, 4));
    w.Write(neu.substr(4));
    EXPECT_EQ(Lesen(Pfad("d.txt")), "alt");
    EXPECT_EQ(Namen().size(), 2u);  // the temporary file beside the target
    w.Commit();
  }
  EXPECT_EQ(Lesen(Pfad("d.txt")), neu);
  EXPECT_EQ(Rechte(Pfad("d.txt")), 0640u);  // the old file's permissions
  EXPECT_EQ(Namen(), std::vector<std::string>{"d.txt"});

  {
    TFileWriter w(Pfad("d.txt"));
    w.Write("verworfen");
  }  // no Commit: nothing replaced, nothing left
  EXPECT_EQ(Lesen(Pfad("d.txt")), neu);
  EXPECT_EQ(Namen(), std::vector<std::string>{"d.txt"});

  // The umask belongs to the whole process, so it is put back right after the write. 0666 without
  // the bits of 027 gives 0640.
  const mode_t maske = ::umask(027);
  WriteWholeFile(Pfad("neu.txt"), "n");
  ::umask(maske);
  EXPECT_EQ(Lesen(Pfad("neu.txt")), "n");
  EXPECT_EQ(Rechte(Pfad("neu.txt")), 0640u);  // as a newly created file under the umask
}

TEST_F(Datei, EinVerweisBleibtUndSeinZielWirdErsetzt) {
  fs::create_directories(dir / "sub");
  Anlegen(Pfad("sub/ziel.txt"), "alt");
  // A relative link target counts from the link's own folder: kette leads to verweis, and that to
  // dir/sub/ziel.txt.
  fs::create_symlink("sub/ziel.txt", dir / "verweis");
  fs::create_symlink("verweis", dir / "kette");
  WriteWholeFile(Pfad("kette"), "neu");
  EXPECT_EQ(Lesen(Pfad("sub/ziel.txt")), "neu");
  EXPECT_TRUE(fs::is_symlink(dir / "kette"));
  EXPECT_TRUE(fs::is_symlink(dir / "verweis"));
  // A link to a file still to be made, in a folder that exists: the file is made there.
  fs::create_symlink("sub/neu.txt", dir / "offen");
  WriteWholeFile(Pfad("offen"), "da");
  EXPECT_EQ(Lesen(Pfad("sub/neu.txt")), "da");
  EXPECT_TRUE(fs::is_symlink(dir / "offen"));
  // Entries of subfolders are listed too, so a temporary file left in sub beside the real target
  // would show up.
  EXPECT_EQ(Namen(), (std::vector<std::string>{"kette", "offen", "sub", "sub/neu.txt", "sub/ziel.txt", "verweis"}));
}

TEST_F(Datei, UnschreibbareZieleWerdenMitDateiUndGrundAbgelehnt) {
  fs::create_directories(dir / "verzeichnis");
  Anlegen(Pfad("datei"), "d");
  fs::create_symlink("/nonexistent-holdeq/x.txt", dir / "ins_leere");
  fs::create_symlink("schleife", dir / "schleife");
  const struct {
    std::string pfad, grund;
  } faelle[] = {
      {Pfad("fehlt/x.txt"), "Verzeichnis " + Quoted(Pfad("fehlt")) + " fehlt"},
      {Pfad("ins_leere"), "Verzeichnis \"/nonexistent-holdeq\" fehlt"},
      {Pfad("verzeichnis"), "ein Verzeichnis, keine Datei"},
      {Pfad("datei/x.txt"), "ein Teil des Pfades ist kein Verzeichnis"},
      {Pfad("schleife"), "zu viele symbolische Verweise"},
      {"/dev/null", "keine gewöhnliche Datei"},
      {"/proc/version", ": "},  // root may write the file, but nobody makes one in /proc
      {"", "kein Dateiname"},
  };
  const auto vorher = Namen();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    try {
      CheckWritable(f.pfad);
      ADD_FAILURE() << "angenommen";
    } catch (const std::runtime_error& e) {
      const std::string text = e.what();
      // rfind from position 0 can only match at the very start, so a result of 0 means the message
      // begins with the quoted path; for the empty path that is a pair of quotes and the colon.
      EXPECT_EQ(text.rfind(Quoted(f.pfad) + ": ", 0), 0u) << text;
      EXPECT_NE(text.find(f.grund), std::string::npos) << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    }
  }
  EXPECT_EQ(Namen(), vorher);
  if (::geteuid() != 0) {  // root may write any file
    Anlegen(Pfad("nur_lesen"), "r");
    fs::permissions(Pfad("nur_lesen"), fs::perms::owner_read);
    EXPECT_THROW(WriteWholeFile(Pfad("nur_lesen"), "w"), std::runtime_error);
    EXPECT_EQ(Lesen(Pfad("nur_lesen")), "r");
  }
}

// A limit on the file size (RLIMIT_FSIZE, also for root) stands in for a full disk: the write
// fails halfway, as with ENOSPC. In a child process, whose limit ends with it.
TEST_F(Datei, EinFehlschlagBeimSchreibenLaesstDieAlteDateiUnversehrt) {
  Anlegen(Pfad("d.txt"), "alt");
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  const pid_t pid = ::fork();
  // The child leaves through _exit, so it neither goes on with the remaining tests nor flushes
  // output buffers copied from the parent.
  if (pid == 0) {
    ::close(rohr[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // 65536 bytes are allowed and 200000 are written. SIGXFSZ would by default kill the child at
    // the limit; ignored, it lets the write fail with EFBIG, which becomes the message.
    const rlimit grenze{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    std::string meldung = "angenommen";
    try {
      WriteWholeFile(Pfad("d.txt"), std::string(200000, 'x'));
    } catch (const std::runtime_error& e) {
      meldung = e.what();
    }
    (void)!::write(rohr[1], meldung.data(), meldung.size());
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::string meldung;
  char puffer[256];
  // Ends when read returns 0, which needs every write end closed: the parent has just closed its
  // own, and the child's goes when it exits.
  for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) meldung.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(meldung, Quoted(Pfad("d.txt")) + ": Datei zu groß");
  EXPECT_EQ(Lesen(Pfad("d.txt")), "alt");
  EXPECT_EQ(Namen(), std::vector<std::string>{"d.txt"});
}

TEST_F(Datei, GleicheDateiNachDemWasSieIst) {
  fs::create_directories(dir / "sub");
  Anlegen(Pfad("e.txt"), "e");
  Anlegen(Pfad("kopie.txt"), "e");
  fs::create_symlink("e.txt", dir / "verweis");
  // Shares the inode with e.txt, which no comparison of resolved paths could find out.
  fs::create_hard_link(dir / "e.txt", dir / "hart");
  fs::create_symlink("neu.txt", dir / "offen");
  // neu.txt is never created, so its rows compare where a file would be; offen points at that same
  // place. kopie.txt has equal content but is another file.
  const struct {
    std::string a, b;
    bool gleich;
  } faelle[] = {
      {Pfad("neu.txt"), Pfad("./neu.txt"), true},
      {Pfad("neu.txt"), Pfad("sub/../neu.txt"), true},
      {Pfad("neu.txt"), Pfad("offen"), true},
      {Pfad("neu.txt"), Pfad("anders.txt"), false},
      {Pfad("e.txt"), Pfad("verweis"), true},
      {Pfad("e.txt"), Pfad("hart"), true},
      {Pfad("e.txt"), Pfad("sub/../e.txt"), true},
      {Pfad("e.txt"), Pfad("kopie.txt"), false},
      {Pfad("e.txt"), Pfad("neu.txt"), false},
  };
  for (const auto& f : faelle) EXPECT_EQ(SameFile(f.a, f.b), f.gleich) << f.a << " " << f.b;
  // Spelt relative to the working folder.
  const fs::path vorher = fs::current_path();
  fs::current_path(dir / "sub");
  EXPECT_TRUE(SameFile("../e.txt", Pfad("e.txt")));
  EXPECT_TRUE(SameFile("../neu.txt", Pfad("neu.txt")));
  EXPECT_FALSE(SameFile("neu.txt", Pfad("neu.txt")));
  fs::current_path(vorher);
}

TEST(Zitat, SteuerzeichenBleibenInDerZeile) {
  // Control characters without a short escape become \x and two upper-case hex digits, 0x1B as
  // \x1B. The length 3 is given because a plain C string would end at the zero byte.
  const struct {
    std::string roh, zitiert;
  } faelle[] = {
      {"x.txt", "\"x.txt\""},
      {"", "\"\""},
      {"a\nb", "\"a\\nb\""},
      {"a\r\tb", "\"a\\r\\tb\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\x1b[31m\x7f", "\"\\x1B[31m\\x7F\""},
      {"sag \"hallo\" \\", "\"sag \\\"hallo\\\" \\\\\""},
      {"Größe ·", "\"Größe ·\""},  // UTF-8 stays as it is
  };
  for (const auto& f : faelle) EXPECT_EQ(Quoted(f.roh), f.zitiert);
}

}  // namespace
}  // namespace holdeq
