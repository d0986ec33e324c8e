// The headless replay in this process: its exit status, each file on its own, and a clean end
// on every way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/replay.h"
#include "programm_lauf.h"
#include "programm_start.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

class Wiedergabe : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(test::PrivaterOrdner()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
  }
  holdeq::Wiedergabe Lesen(const std::vector<std::string>& argumente) {
    std::string fehler;
    auto w = WiedergabeLesen(argumente, fehler);
    EXPECT_TRUE(w) << fehler;
    return w.value_or(holdeq::Wiedergabe{});
  }
  // Runs the replay; afterwards nothing of it may be left: no form, no start-up trace.
  int Ausfuehren(const holdeq::Wiedergabe& w, const std::function<void(Zustand&)>& vorher = {}) {
    int status = -1;
    EXPECT_NO_THROW(status = WiedergabeAusfuehren(w, aus, meldungen, vorher));
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(AufzeichnungBeimStart, nullptr);
    return status;
  }
  std::string Pfad(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
  std::ostringstream aus, meldungen;
};

// A redraw that ends in an error is shown and the run goes on to its report, as the window
// would; the exit status tells of it.
TEST_F(Wiedergabe, AnErrorDuringTheRunGivesStatus3) {
  const auto w = Lesen({"click:B_invertieren", "--report", "--trace", Pfad("t.txt")});
  // No control offers this: an empty gain range.
  EXPECT_EQ(Ausfuehren(w, [](Zustand& z) { z.gmin = z.gmax = 1.0L; }), 3);
  EXPECT_NE(aus.str().find("invertiert = true\n"), std::string::npos) << aus.str();
  EXPECT_NE(test::Lesen(Pfad("t.txt")).find("\nERROR "), std::string::npos);
  EXPECT_EQ(meldungen.str(), "");

  EXPECT_EQ(Ausfuehren(Lesen({"--report"})), 0);
}

// The folder of one file goes missing after the check: that file is named, the other is still
// written, and the run ends cleanly.
TEST_F(Wiedergabe, EachFileIsWrittenOnItsOwn) {
  for (const bool spurFehlt : {true, false}) {
    SCOPED_TRACE(spurFehlt ? "Spur" : "Bild");
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    const auto w = Lesen({"--trace", Pfad("a/t.txt"), "--png", Pfad("b/p.png")});
    fs::remove_all(dir / (spurFehlt ? "a" : "b"));
    meldungen.str("");
    EXPECT_EQ(Ausfuehren(w), 3);
    const std::string option = spurFehlt ? "--trace" : "--png";
    const std::string datei = Pfad(spurFehlt ? "a/t.txt" : "b/p.png");
    EXPECT_EQ(meldungen.str().rfind("holdeq: " + option + " \"" + datei + "\": Verzeichnis ", 0), 0u)
        << meldungen.str();
    EXPECT_EQ(fs::exists(Pfad("a/t.txt")), !spurFehlt);
    EXPECT_EQ(fs::exists(Pfad("b/p.png")), spurFehlt);
    fs::remove_all(dir / "a");
    fs::remove_all(dir / "b");
  }
}

// The streamed trace is, byte for byte, the lines that a trace kept in memory records.
TEST_F(Wiedergabe, TheTraceFileHoldsTheRecordedLines) {
  const auto w = Lesen({"select:RG_Ordnung:1", "type:CB_fo: 0.2", "click:B_invertieren", "--trace", Pfad("t.txt")});
  EXPECT_EQ(Ausfuehren(w), 0);
  std::string erwartet;
  {
    ProgrammLauf lauf;
    Form1->RG_Ordnung->UserSelect(1);
    Form1->CB_fo->UserType(" 0.2");
    Form1->B_invertieren->UserClick();
    for (const auto& zeile : lauf.trace.Lines()) erwartet += zeile + "\n";
  }
  EXPECT_EQ(test::Lesen(Pfad("t.txt")), erwartet);
}

TEST(AufzeichnungBeimStart, EndsWithItsScopeAlsoByAnException) {
  TTrace trace;
  try {
    TAufzeichnungBeimStart start(&trace);
    EXPECT_EQ(AufzeichnungBeimStart, &trace);
    throw std::runtime_error("beim Erzeugen des Fensters");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(AufzeichnungBeimStart, nullptr);
}

}  // namespace
}  // namespace holdeq
