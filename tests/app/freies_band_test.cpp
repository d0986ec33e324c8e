// The band edge of the user's in hertz: its design is the main window's pattern search for that
// edge (bit for bit on the main window's nine edges), the window's field "Nutzband bis" and the
// option --fpass refuse what does not go with f_s, and the design file names the design exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/freies_band.h"
#include "app/parameter.h"
#include "app/zahltext.h"
#include "design/entwurf.h"
#include "design/minimax.h"
#include "platform/headless_backend.h"
#include "programm_start.h"
#include "schaltung_hilfe.h"

namespace holdeq {
namespace {

using test::Oeffnen;

TEST(FreiesBand, EachOfTheNineEdgesGivesTheMainWindowsDesignBitForBit) {
  ProgrammLauf lauf(1920, 1080, false);
  for (int ordnung : {0, 1}) {
    Form1->RG_Ordnung->UserSelect(ordnung);
    for (int i = 0; i < 9; ++i) {
      // The main window on another edge, so that the free edge's run has to do the work.
      Form1->CB_fmax->UserSelect(i == 0 ? 8 : 0);
      Form1->CB_fmax->UserSelect(i == 0 ? 8 : 0);  // a second redraw: the design on the fine band step
      const Entwurfsstand anderswo = StandVon(Z());
      Form1->CB_fmax->UserSelect(i);
      Form1->CB_fmax->UserSelect(i);
      const Entwurfsstand fenster = StandVon(Z());
      for (const extended fs : {48000.0L, 44100.0L, 1.0e6L}) {
        // f_pass as a user types it: the edge in hertz, rounded to the nearest hertz's thousandth.
        const extended fpass = std::round(kBandkante.Wert(i, 0.0L) * fs * 1000.0L) / 1000.0L;
        const std::optional<extended> fmax = NutzbandAnteil(fpass, fs);
        ASSERT_TRUE(fmax.has_value());
        const Entwurfsstand frei = StandImBand(anderswo, fmax);
        SCOPED_TRACE(testing::Message() << "Ordnung " << ordnung + 1 << ", Kante " << i << ", f_s " << double(fs));
        EXPECT_TRUE(frei.frei);
        EXPECT_EQ(frei.fmax, fenster.fmax);
        EXPECT_EQ(TextExakt(frei.k.K), TextExakt(fenster.k.K));
        EXPECT_EQ(TextExakt(frei.k.a), TextExakt(fenster.k.a));
        EXPECT_EQ(TextExakt(frei.k.b), TextExakt(fenster.k.b));
      }
    }
  }
}

TEST(FreiesBand, TheRatioMustLieAboveZeroAndUpToHalfTheRate) {
  const struct {
    extended fpass, fs;
    bool ok;
  } faelle[] = {{24000.0L, 48000.0L, true},  {24000.01L, 48000.0L, false}, {20000.0L, 44100.0L, true},
                {1.0e-9L, 48000.0L, true},   {0.0L, 48000.0L, false},       {-1.0L, 48000.0L, false},
                {1000.0L, 0.0L, false},      {0.5L, 1.0L, true}};
  for (const auto& f : faelle) {
    EXPECT_EQ(NutzbandAnteil(f.fpass, f.fs).has_value(), f.ok) << double(f.fpass) << " / " << double(f.fs);
    EXPECT_EQ(NutzbandFehler(f.fpass, f.fs).empty(), f.ok);
  }
  EXPECT_EQ(*NutzbandAnteil(20000.0L, 44100.0L), 20000.0L / 44100.0L);  // not snapped to 0.45
}

TEST(FreiesBand, TheBandStepIsTheMainWindowsWhereItsGridReachesTheEdge) {
  for (int i = 0; i < 9; ++i)
    for (const extended df : {0.0005L, 0.005L, 0.00025L})
      EXPECT_EQ(BandschrittFuer(kBandkante.Wert(i, 0.0L), df), df) << i << " " << double(df);
  const struct {
    extended fmax, df, schritte;
  } faelle[] = {{20000.0L / 44100.0L, 0.0005L, 907.0L}, {20000.0L / 44100.0L, 0.005L, 91.0L},
                {20000.0L / 48000.0L, 0.0005L, 833.0L}, {1.0e-5L, 0.0005L, 1.0L}};
  for (const auto& f : faelle) {
    const extended df = BandschrittFuer(f.fmax, f.df);
    EXPECT_EQ(df, f.fmax / f.schritte) << double(f.fmax);
    EXPECT_NO_THROW(Entwerfen({2, {f.fmax, df}})) << double(f.fmax);  // the criterion's grid reaches the edge
  }
}

TEST(FreiesBand, TheWindowsFieldMarksWhatDoesNotGoWithTheRate) {
  ProgrammLauf lauf(1920, 1080, false);
  Form1->RG_Ordnung->UserSelect(1);  // order 2: its pattern design stays within the circuit's bounds
  TFormSchaltung& w = Oeffnen();
  const TColor feld = w.E_nutzband->Color;
  const extended fmax_fenster = Z().fmax;

  w.E_nutzband->UserSetText("20");  // kHz, at 48 kHz
  w.E_nutzband->UserReturn();
  EXPECT_EQ(w.NutzbandFehler(), "");
  EXPECT_EQ(w.Aufgabe().fmax, 20000.0L / 48000.0L);
  EXPECT_EQ(w.Quelle(), Entwurfsquelle::muster);
  const extended fmax = 20000.0L / 48000.0L;
  const Entwurf soll = Entwerfen({Z().ordnung, {fmax, BandschrittFuer(fmax, Z().df_entwurf)}});
  EXPECT_EQ(w.Aufgabe().k.K, soll.koeff[1]);
  EXPECT_EQ(w.Aufgabe().k.b, soll.koeff[3]);

  // Above f_s/2: marked, the circuit stays; a lower f_s then is refused by the band edge too.
  for (const char* text : {"25", "0", "2,5k", "abc"}) {
    w.E_nutzband->UserSetText(text);
    w.E_nutzband->UserReturn();
    EXPECT_NE(w.NutzbandFehler(), "") << text;
    EXPECT_NE(w.E_nutzband->Color, feld) << text;
    EXPECT_EQ(w.Aufgabe().fmax, 20000.0L / 48000.0L) << text;
  }
  w.E_nutzband->UserSetText("20");
  w.E_nutzband->UserReturn();
  w.E_fs->UserSetText("32");
  w.E_fs->UserReturn();
  EXPECT_NE(w.NutzbandFehler(), "");
  EXPECT_EQ(w.Aufgabe().fs, 48000.0L);
  w.E_fs->UserSetText("44,1");
  w.E_fs->UserReturn();
  EXPECT_EQ(w.NutzbandFehler(), "");
  EXPECT_EQ(w.E_nutzband->Color, feld);
  EXPECT_EQ(w.Aufgabe().fmax, 20000.0L / 44100.0L);
  // A band edge refused for one f_s is taken with a higher one.
  w.E_nutzband->UserSetText("30");
  w.E_nutzband->UserReturn();
  EXPECT_NE(w.NutzbandFehler(), "");
  w.E_fs->UserSetText("96");
  w.E_fs->UserReturn();
  EXPECT_EQ(w.NutzbandFehler(), "");
  EXPECT_EQ(w.Aufgabe().fmax, 30000.0L / 96000.0L);

  // Empty: the main window's edge and design again.
  w.E_nutzband->UserSetText("");
  w.E_nutzband->UserReturn();
  EXPECT_EQ(w.Aufgabe().fmax, fmax_fenster);
  EXPECT_EQ(w.Quelle(), Entwurfsquelle::fenster);
  test::FolgtDemEntwurf(w);
}

using FpassKommandozeile = test::ProgrammStart;

TEST_F(FpassKommandozeile, RefusedBeforeAnythingRuns) {
  const struct {
    std::vector<std::string> argumente;
    std::string genannt;
  } faelle[] = {{{"--fpass", "20k"}, "ohne --fs"},
                {{"--fs", "48k", "--fpass", "abc"}, "keine Zahl"},
                {{"--fs", "48k", "--fpass", "0"}, "größer als 0"},
                {{"--fs", "48k", "--fpass", "24.1k"}, "zu groß"},
                {{"--fs", "44.1k", "--fpass", "22.06k"}, "zu groß"}};
  for (const auto& f : faelle) {
    std::vector<std::string> a{"--headless"};
    a.insert(a.end(), f.argumente.begin(), f.argumente.end());
    a.insert(a.end(), {"--json", "d.json"});
    const test::Ergebnis r = Starten(a);
    EXPECT_EQ(r.status, 2) << f.genannt;
    EXPECT_NE(r.fehler.find(f.genannt), std::string::npos) << r.fehler;
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_TRUE(Dateien().empty());
  }
}

TEST_F(FpassKommandozeile, TheDesignFileNamesTheDesignForTheBand) {
  const test::Ergebnis r =
      Starten({"--headless", "select:RG_Ordnung:1", "--fs", "44.1k", "--fpass", "20k", "--json", "m.json"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  const auto j = nlohmann::json::parse(test::Lesen(dir / "m.json"));
  const auto& d = j["circuit"]["design"];
  EXPECT_EQ(d["source"], "pattern");
  EXPECT_EQ(d["fpass_hz"].get<double>(), 20000.0);
  EXPECT_EQ(d["fmax"].get<double>(), double(20000.0L / 44100.0L));
  const extended fmax = 20000.0L / 44100.0L;
  const Entwurf soll = Entwerfen({2, {fmax, fmax / 907.0L}});  // 907 steps of about 0.0005
  EXPECT_EQ(d["exact"]["K"], TextExakt(soll.koeff[1]));
  EXPECT_EQ(d["exact"]["a"], TextExakt(soll.koeff[2]));
  EXPECT_EQ(d["exact"]["b"], TextExakt(soll.koeff[3]));
  const extended db = FehlerDb(FehlerExtrema(2, fmax, {soll.koeff[1], soll.koeff[2], soll.koeff[3]}));
  EXPECT_EQ(d["db"].get<double>(), double(db));
  // The main window's own keys stay those of its edge.
  EXPECT_EQ(j["inputs"]["fmax"].get<double>(), 0.5);
}

}  // namespace
}  // namespace holdeq
