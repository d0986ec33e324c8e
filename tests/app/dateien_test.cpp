// The replay's files from the command line: written whole or not at all, each on its own, a
// symbolic link followed, the trace streamed to its file instead of kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "platform/png.h"
#include "programm_start.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;
using test::Lesen;
using Ausgabedateien = test::ProgrammStart;

// A limit on the size of any file (RLIMIT_FSIZE, binding root too) stands in for a disk that
// fills up: a write fails halfway, as with ENOSPC. The trace of the start (about 130 kB) does not
// fit in 64 kB, its picture (about 34 kB) does; at 16 kB neither does.
TEST_F(Ausgabedateien, AFullDiskLeavesTheOldFileAndTheOtherFileIsStillWritten) {
  std::ofstream(dir / "t.txt") << "alte Spur\n";
  const auto r = Starten({"--headless", "--report", "--trace", "t.txt", "--png", "p.png"}, {{}, 64 * 1024});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.aus.find("maxfehler = "), std::string::npos) << r.aus;  // the report as always
  EXPECT_EQ(r.fehler, "holdeq: --trace \"t.txt\": Datei zu groß\n");
  EXPECT_EQ(Lesen(dir / "t.txt"), "alte Spur\n");
  int w = 0, h = 0;
  EXPECT_EQ(ReadPng((dir / "p.png").string(), w, h).size(), static_cast<std::size_t>(kClientWidth) * kClientHeight);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"p.png", "t.txt"}));

  const std::string altesBild = Lesen(dir / "p.png");
  const auto klein = Starten({"--headless", "select:CB_fo:0", "--png", "p.png"}, {{}, 16 * 1024});
  EXPECT_EQ(klein.status, 3);
  EXPECT_EQ(klein.fehler, "holdeq: --png \"p.png\": Datei zu groß\n");
  EXPECT_EQ(Lesen(dir / "p.png"), altesBild);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"p.png", "t.txt"}));
}

TEST_F(Ausgabedateien, ALinkStaysAndTheFileItPointsToIsReplaced) {
  fs::create_directories(dir / "ablage");
  std::ofstream(dir / "ablage/spur.txt") << "alt";
  fs::create_symlink("ablage/spur.txt", dir / "spur");
  fs::create_symlink("ablage/bild.png", dir / "bild");  // to a file still to be made
  const auto r = Starten({"--headless", "--trace", "spur", "--png", "bild"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_TRUE(fs::is_symlink(dir / "spur"));
  EXPECT_TRUE(fs::is_symlink(dir / "bild"));
  EXPECT_EQ(Lesen(dir / "ablage/spur.txt").rfind("RECT 0 0 1024 760 ", 0), 0u);
  int w = 0, h = 0;
  EXPECT_FALSE(ReadPng((dir / "ablage/bild.png").string(), w, h).empty());
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"ablage", "ablage/bild.png", "ablage/spur.txt", "bild", "spur"}));
}

// A long run with --trace needs no more memory than without: every line goes to the file as it
// is recorded (200 redraws write about 26 MB of trace).
TEST_F(Ausgabedateien, TheTraceIsStreamedNotKept) {
  std::vector<std::string> aktionen{"--headless"};
  for (int i = 0; i < 100; ++i) aktionen.insert(aktionen.end(), {"select:CB_fmax:1", "select:CB_fmax:0"});
  // The sanitizer build holds freed memory back for a while; here that would hide the difference.
  const test::Umstaende u{{"ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"}};
  const auto ohne = Starten(aktionen, u);
  aktionen.insert(aktionen.end(), {"--trace", "t.txt"});
  const auto mit = Starten(aktionen, u);
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  ASSERT_EQ(mit.status, 0) << mit.fehler;
  EXPECT_GT(fs::file_size(dir / "t.txt"), 20'000'000u);
  EXPECT_LT(mit.speicherKiB, ohne.speicherKiB + 16 * 1024) << "ohne --trace: " << ohne.speicherKiB << " KiB";
}

}  // namespace
}  // namespace holdeq
