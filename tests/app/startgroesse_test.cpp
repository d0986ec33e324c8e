// The scale the windows start at (command line, settings file, desktop, work area), the settings
// file that remembers it, and where the window "Schaltung" opens beside the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/massstab.h"
#include "app/platzierung.h"
#include "app/startgroesse.h"
#include "support/privater_ordner.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

// Each row pairs an input text with its expected value, and an empty optional means the text must
// be refused. "1.3" lies inside the range but is no step, "0.75" and "5" lie outside it, and "2,5"
// shows that a decimal comma is not accepted. Blanks around a number, as in " 3.5 ", do no harm.
TEST(Massstab, OnlyTheStepsAreRead) {
  struct Fall {
    const char* text;
    std::optional<double> wert;
  };
  for (const Fall& f : std::vector<Fall>{{"1", 1.0},      {"1.25", 1.25}, {"2.0", 2.0},  {"4", 4.0},     {" 3.5 ", 3.5},
                                         {"0", {}},       {"5", {}},      {"abc", {}},   {"nan", {}},    {"1.3", {}},
                                         {"", {}},        {"-2", {}},     {"2,5", {}},   {"inf", {}},    {"0.75", {}}}) {
    SCOPED_TRACE(f.text);
    const Gelesen<double> g = MassstabLesen(f.text);
    EXPECT_EQ(g.ok, f.wert.has_value());
    // The value is compared only for accepted texts; for a refused one only ok is checked.
    if (f.wert) {
      EXPECT_EQ(g.wert, *f.wert);
    }
  }
  EXPECT_EQ(MassstabText(1.25), "1.25");
  EXPECT_EQ(MassstabText(2.5), "2.5");
  EXPECT_EQ(MassstabText(3), "3");
}

// The second argument gives the direction. The step is not constant: 1.75 goes up by a quarter to
// 2.0, but 2.0 goes up by a half to 2.5. At either end the scale stays where it is.
TEST(Massstab, StepsStopAtTheEnds) {
  EXPECT_EQ(MassstabSchritt(1.0, -1), 1.0);
  EXPECT_EQ(MassstabSchritt(4.0, +1), 4.0);
  EXPECT_EQ(MassstabSchritt(1.75, +1), 2.0);
  EXPECT_EQ(MassstabSchritt(2.0, +1), 2.5);
  EXPECT_EQ(MassstabSchritt(2.2, -1), 2.0);  // between steps: the neighbour in that direction
  EXPECT_EQ(MassstabSchritt(2.2, +1), 2.5);
}

TEST(Startgroesse, CommandLineThenRememberedThenDesktopFittedToTheWorkArea) {
  struct Fall {
    const char* name;
    std::optional<double> gegeben, gemerkt;
    // A dpi of 0 stands for a desktop that reports none, and a null gdk for a variable that is not
    // set.
    double dpi;
    const char* gdk;
    int flaecheB, flaecheH;
    double erwartet;
  };
  // Without a given or remembered scale, dpi / 96 is rounded to a step: 110 / 96 is about 1.15,
  // nearer to 1.25 than to 1, and 480 / 96 = 5 is held at 4. The work area then limits every
  // source, even the command line, so 4.0 becomes 1.25 on 1920 × 1080. The limit never goes below
  // 1, as the 800 × 600 row shows.
  const std::vector<Fall> faelle = {
      {"nichts", {}, {}, 0, nullptr, 1920, 1080, 1.0},
      {"96 dpi", {}, {}, 96, nullptr, 3840, 2160, 1.0},
      {"192 dpi auf 4K", {}, {}, 192, nullptr, 3840, 2160, 2.0},
      {"144 dpi", {}, {}, 144, nullptr, 3840, 2160, 1.5},
      {"110 dpi gerundet", {}, {}, 110, nullptr, 3840, 2160, 1.25},
      {"480 dpi höchstens 4", {}, {}, 480, "2", 8000, 8000, 4.0},
      {"dpi vor GDK_SCALE", {}, {}, 96, "2", 3840, 2160, 1.0},
      {"GDK_SCALE", {}, {}, 0, "2", 3840, 2160, 2.0},
      {"GDK_SCALE kaputt", {}, {}, 0, "2x", 3840, 2160, 1.0},
      {"gemerkt vor dpi", {}, 1.5, 192, nullptr, 3840, 2160, 1.5},
      {"--scale vor allem", 3.0, 1.5, 192, "2", 3840, 2160, 3.0},
      {"192 dpi auf 1920 × 1080", {}, {}, 192, nullptr, 1920, 1080, 1.25},
      {"192 dpi auf 1366 × 768", {}, {}, 192, nullptr, 1366, 768, 1.0},
      {"--scale 4 auf 1920 × 1080", 4.0, {}, 0, nullptr, 1920, 1080, 1.25},
      {"zu kleiner Bildschirm: 1", 2.0, {}, 0, nullptr, 800, 600, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwahl w;
    w.gegeben = f.gegeben, w.gemerkt = f.gemerkt, w.dpi = f.dpi, w.gdkScale = f.gdk;
    // The unscaled window size is the same in each row, so only the work area decides how far a
    // scale is reduced.
    w.breite = kClientWidth, w.hoehe = kClientHeight, w.flaecheBreite = f.flaecheB, w.flaecheHoehe = f.flaecheH;
    // Exact comparison works here because the expected scales are multiples of a quarter, which a
    // double holds exactly.
    EXPECT_EQ(StartMassstabWaehlen(w), f.erwartet);
  }
}

// The steps build on each other: no file yet, a first save that creates the folders, a second save
// that must replace the first, and then damaged contents written over the same file.
TEST(Startgroesse, TheSettingsFileIsReadBackAndADamagedOneIgnoredWithAWarning) {
  const fs::path ordner = fs::path(test::PrivaterOrdner()) / "einstellungen";
  const fs::path datei = ordner / "holdeq" / "einstellungen";
  // This stream collects the output of the first three reads, so the later check for an empty
  // string covers the good reads too.
  std::ostringstream warnungen;
  EXPECT_EQ(GemerkterMassstab(datei, warnungen), std::nullopt);  // none yet: silent
  EXPECT_EQ(warnungen.str(), "");
  MassstabMerken(datei, 1.75);  // makes the folder
  EXPECT_EQ(GemerkterMassstab(datei, warnungen), 1.75);
  MassstabMerken(datei, 3.0);
  EXPECT_EQ(GemerkterMassstab(datei, warnungen), 3.0);
  EXPECT_EQ(warnungen.str(), "");
  // The contents are a number that is no step, bytes that are no text, an empty file and an
  // unknown key. The empty file must give a warning, unlike the absent file above.
  for (const std::string& inhalt : {std::string("massstab = 7\n"), std::string("\x01\xff"), std::string(""),
                                    std::string("groesse = 2\n")}) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before it is read back.
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
    // A fresh stream for each content, so the warning found must come from this read and not from
    // an earlier one.
    std::ostringstream w;
    EXPECT_EQ(GemerkterMassstab(datei, w), std::nullopt);
    EXPECT_NE(w.str().find("ignoriert"), std::string::npos) << w.str();
  }
  // Where the folder cannot be made, the write fails as a whole and says so.
  std::ofstream(ordner / "datei") << "x";
  // "datei" is a regular file, so no folder can be created beneath it.
  EXPECT_THROW(MassstabMerken(ordner / "datei" / "holdeq" / "einstellungen", 2.0), std::runtime_error);
}

TEST(Startgroesse, TheSettingsFileFollowsXdgConfigHome) {
  const char* alt = std::getenv("XDG_CONFIG_HOME");
  // The value is copied before setenv runs, because the pointer from getenv may no longer be valid
  // after the variable changes.
  const std::string gemerkt = alt ? alt : "";
  ::setenv("XDG_CONFIG_HOME", "/irgendwo/konfig", 1);
  EXPECT_EQ(Einstellungsdatei(), fs::path("/irgendwo/konfig/holdeq/einstellungen"));
  ::setenv("XDG_CONFIG_HOME", "relativ", 1);  // not absolute: ignored, as the XDG rules say
  // Going up twice from .config/holdeq/einstellungen leaves .config, so the check does not depend
  // on the home folder.
  EXPECT_EQ(Einstellungsdatei().parent_path().parent_path().filename(), ".config");
  // The environment belongs to the whole process, so it is put back for later tests. A variable
  // that was unset is removed again rather than left empty. The checks above are EXPECTs, so this
  // part runs even when they fail.
  if (alt)
    ::setenv("XDG_CONFIG_HOME", gemerkt.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

// The main window as FormCreate centres it, its controls in screen pixels at scale s.
struct Hauptfenster {
  // The outer rectangle, frame included, in screen pixels.
  Rechteck fenster;
  std::vector<Rechteck> steuer;
};
Hauptfenster Zentriert(int bildB, int bildH, double s) {
  // The frame does not grow with the scale: 16 is 8 on each side, and 35 is 27 above the client
  // area and 8 below it.
  const int w = static_cast<int>(std::lround(kClientWidth * s)) + 16, h = static_cast<int>(std::lround(kClientHeight * s)) + 35;
  // Position and size are scaled and rounded separately. At 1.75 the control {220, 683, 57, 21}
  // lies at 385, 1195 in the client area and measures 100 × 37; the unscaled offsets 8 and 27 and
  // the window's corner are then added to its position.
  Hauptfenster f{{(bildB - w) / 2, (bildH - 28 - h) / 2, w, h}, {}};
  // The bottom row and the two lists at the left, as in the table of controls.
  for (const Rechteck& c : std::vector<Rechteck>{{220, 683, 57, 21}, {920, 675, 75, 25}, {680, 664, 121, 41},
                                                 {824, 675, 75, 25}, {5, 96, 57, 21}, {5, 504, 57, 21}, {918, 616, 50, 21}})
    f.steuer.push_back({f.fenster.x + 8 + static_cast<int>(std::lround(c.x * s)),
                        f.fenster.y + 27 + static_cast<int>(std::lround(c.y * s)), static_cast<int>(std::lround(c.w * s)),
                        static_cast<int>(std::lround(c.h * s))});
  return f;
}

TEST(Platzierung, BesideWhenBothFitElseNeverOverTheControlsWherePossible) {
  struct Fall {
    const char* name;
    int bildB, bildH;
    double s;
    bool nebeneinander;  // both fit side by side
  };
  for (const Fall& f : std::vector<Fall>{{"3840 × 2160, 1", 3840, 2160, 1.0, true},
                                         {"3840 × 2160, 1.75", 3840, 2160, 1.75, true},
                                         {"3840 × 2160, 2", 3840, 2160, 2.0, false},
                                         {"2560 × 1440, 1", 2560, 1440, 1.0, true},
                                         {"1920 × 1080, 1", 1920, 1080, 1.0, false},
                                         {"1366 × 768, 1", 1366, 768, 1.0, false}}) {
    SCOPED_TRACE(f.name);
    const Hauptfenster h = Zentriert(f.bildB, f.bildH, f.s);
    // The size of the second window with the same frame: 1126 × 755 at scale 1 and 2236 × 1475 at
    // scale 2. At scale 2 that leaves 1604 of 3840 pixels beside it, too few for the main window.
    const int b = static_cast<int>(std::lround(1110 * f.s)) + 16, ho = static_cast<int>(std::lround(720 * f.s)) + 35;
    const Rechteck flaeche{0, 0, f.bildB, f.bildH};
    const Platzierung p = SchaltungPlatzieren(h.fenster, h.steuer, b, ho, flaeche);
    // Always on the work area as far as it is large enough.
    EXPECT_GE(p.schaltung.x, 0);
    EXPECT_GE(p.schaltung.y, 0);
    // A window larger than the area can keep only its left and top edges inside, so the far edges
    // are checked only when it fits.
    if (b <= f.bildB) {
      EXPECT_LE(p.schaltung.x + b, f.bildB);
    }
    if (ho <= f.bildH) {
      EXPECT_LE(p.schaltung.y + ho, f.bildH);
    }
    if (f.nebeneinander) {
      EXPECT_EQ(Ueberlappung(p.schaltung, p.haupt), 0);
      // The windows touch without a gap. The main window may be moved sideways to make room, but
      // it must stay on the screen and keep its height.
      EXPECT_EQ(p.schaltung.x, p.haupt.x + p.haupt.w);
      EXPECT_GE(p.haupt.x, 0);
      EXPECT_EQ(p.haupt.y, h.fenster.y);
    } else {
      EXPECT_EQ(p.haupt, h.fenster);  // nothing gained by moving it
    }
  }
  // 1920 × 1080: the controls stay free, and less is covered than at the screen's right edge
  // level with the main window.
  const Hauptfenster h = Zentriert(1920, 1080, 1.0);
  // 1126 × 755 is the size at scale 1, that is 1110 + 16 by 720 + 35.
  const Platzierung p = SchaltungPlatzieren(h.fenster, h.steuer, 1126, 755, {0, 0, 1920, 1080});
  for (const Rechteck& c : h.steuer) EXPECT_EQ(Ueberlappung(p.schaltung, c), 0);
  // The rectangle compared against starts at x = 794, flush with the right edge of the screen.
  EXPECT_LT(Ueberlappung(p.schaltung, p.haupt), Ueberlappung({1920 - 1126, h.fenster.y, 1126, 755}, h.fenster));
}

}  // namespace
}  // namespace holdeq
