// The window "Frequenzgang" on the headless platform: opened by F3 from both windows, following
// the main window's design and the circuit of the window "Schaltung", the readout under the
// mouse, its exports, and its picture at two scales in both languages.
#include "app/frequenzgang_fenster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/entwurfswahl.h"
#include "app/frequenzgang_csv.h"
#include "app/schaltung_fenster.h"
#include "app/schaltung_texte.h"
#include "platform/png.h"
#include "programm_lauf.h"
#include "support/golden.h"
#include "text/text.h"

namespace holdeq {
namespace {

std::string Inhalt(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TFormFrequenzgang& MitF3(TForm& aus) {
  EXPECT_TRUE(aus.UserShortCut("F3"));
  if (!FormFrequenzgang) throw std::logic_error("kein Fenster Frequenzgang");
  return *FormFrequenzgang;
}

// The texts the window draws on its next drawing, joined by newlines.
std::string TexteBeim(TFormFrequenzgang& w, const std::function<void()>& tun) {
  TTrace spur;
  w.Canvas->SetTrace(&spur);
  tun();
  w.Canvas->SetTrace(nullptr);
  std::string t;
  for (const std::string& z : spur.Lines())
    if (z.rfind("TEXT ", 0) == 0) t += z + "\n";
  return t;
}

// The curves the window shows are those of the design the window "Schaltung" would take with its
// starting inputs, bit for bit.
void ZeigtDenEntwurf(const TFormFrequenzgang& w) {
  const SchaltungsAufgabe A = AufgabeGewaehlt(SchaltungsEingaben{}, Entwurfswahl::fenster, StandVon(Z()));
  const Schaltung s = SchaltungBerechnen(A);
  EXPECT_EQ(w.Auftrag().aufgabe.ordnung, A.ordnung);
  EXPECT_EQ(w.Auftrag().aufgabe.fmax, A.fmax);
  EXPECT_EQ(FrequenzgangCsv(w.Kurven()), FrequenzgangCsv(FrequenzgangAus(A, &s)));
}

TEST(FrequenzgangFenster, F3OpensItAndItFollowsTheMainWindow) {
  ProgrammLauf lauf;
  TFormFrequenzgang& w = MitF3(*Form1);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption, "Frequenzgang");
  ZeigtDenEntwurf(w);
  // A second F3 brings the same window back.
  EXPECT_EQ(&MitF3(*Form1), &w);
  Form1->RG_Ordnung->UserSelect(1);
  Form1->CB_fmax->UserSelect(3);
  ASSERT_TRUE(Application->Errors().empty()) << Application->Errors().front();
  EXPECT_EQ(w.Auftrag().aufgabe.ordnung, 2);
  ZeigtDenEntwurf(w);
  // Closed, it follows nothing; opened again, the design as it is now.
  w.UserEscape();
  Form1->RG_Ordnung->UserSelect(0);
  EXPECT_EQ(w.Auftrag().aufgabe.ordnung, 2);
  MitF3(*Form1);
  ZeigtDenEntwurf(w);
}

TEST(FrequenzgangFenster, WhileSchaltungIsOpenItShowsItsCircuit) {
  ProgrammLauf lauf;
  ASSERT_TRUE(Form1->UserShortCut("F2"));
  ASSERT_NE(FormSchaltung, nullptr);
  TFormFrequenzgang& w = MitF3(*FormSchaltung);  // from the context menu of "Schaltung"
  FormSchaltung->CB_reihe_r->UserSelect(0);        // E12
  FormSchaltung->E_fs->UserSetText("96");
  FormSchaltung->E_fs->UserReturn();
  ASSERT_TRUE(Application->Errors().empty()) << Application->Errors().front();
  EXPECT_EQ(w.Auftrag().aufgabe.reihe_r, Reihe::E12);
  EXPECT_EQ(w.Kurven().fs_hz, 96000.0);
  const SchaltungsAufgabe& A = FormSchaltung->Aufgabe();
  EXPECT_EQ(FrequenzgangCsv(w.Kurven()), FrequenzgangCsv(FrequenzgangAus(A, &FormSchaltung->Ergebnis())));
  // A new design in the main window reaches it through "Schaltung".
  Form1->RG_Ordnung->UserSelect(1);
  EXPECT_EQ(w.Auftrag().aufgabe.ordnung, 2);
  EXPECT_EQ(w.Kurven().fs_hz, 96000.0);
  // "Schaltung" closed, by Escape or by its frame: the main window's design at once, then as it changes.
  for (const bool escape : {true, false}) {
    if (escape) {
      FormSchaltung->UserEscape();
    } else {
      ASSERT_TRUE(Form1->UserShortCut("F2"));
      FormSchaltung->E_fs->UserSetText("96");
      FormSchaltung->E_fs->UserReturn();
      ASSERT_EQ(w.Kurven().fs_hz, 96000.0);
      FormSchaltung->Close();
    }
    ASSERT_TRUE(Application->Errors().empty()) << Application->Errors().front();
    ZeigtDenEntwurf(w);
    Form1->CB_fmax->UserSelect(escape ? 2 : 4);
    ZeigtDenEntwurf(w);
  }
}

TEST(FrequenzgangFenster, TheMouseReadsOutThePlotItIsOver) {
  ProgrammLauf lauf;
  TFormFrequenzgang& w = MitF3(*Form1);
  const FrequenzgangSicht s{&w.Kurven(), false, false, "", "", std::nullopt};
  const std::array<Plot, 4> plots = FrequenzgangPlots(s);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TBox in = PlotInnen(plots[static_cast<std::size_t>(i)]);
    const int x = (in.X1 + in.X2) / 2, y = (in.Y1 + in.Y2) / 2;
    const std::string texte = TexteBeim(w, [&] { w.UserMausBewegung(x, y); });
    ASSERT_TRUE(w.Zeiger());
    EXPECT_EQ(w.Zeiger()->first, i);
    const double f = w.Kurven().f_hz[w.Zeiger()->second];
    // The middle of the axis, within one step of the grid.
    const double mitte = 0.5 * plots[static_cast<std::size_t>(i)].f_bis;
    EXPECT_NEAR(f, mitte, w.Kurven().f_hz[1] + (mitte * 2.0) / (in.X2 - in.X1));
    EXPECT_NE(texte.find("f = " + PlotFrequenz(f)), std::string::npos) << texte;
    for (const Plot& p : {plots[static_cast<std::size_t>(i)]})
      for (const PlotKurve& k : p.kurven)
        EXPECT_NE(texte.find(k.name + ": " + PlotZahl((*k.y)[w.Zeiger()->second])), std::string::npos) << k.name;
  }
  // Over the controls' row, between the plots and outside the window: no readout.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {-1, -1}, {549, 300}, {kFgBreite, kFgHoehe}}) {
    w.UserMausBewegung(x, y);
    EXPECT_FALSE(w.Zeiger()) << x << "," << y;
  }
  // Logarithmic: the first frequency at the left edge, f = 0 never.
  w.CB_achse->UserSelect(1);
  const FrequenzgangSicht log{&w.Kurven(), true, false, "", "", std::nullopt};
  const TBox in = PlotInnen(FrequenzgangPlots(log)[1]);
  w.UserMausBewegung(in.X1, (in.Y1 + in.Y2) / 2);
  ASSERT_TRUE(w.Zeiger());
  EXPECT_EQ(w.Zeiger()->second, 1u);
}

TEST(FrequenzgangFenster, ItsMenuSavesTheCurvesAndThePicture) {
  ProgrammLauf lauf;
  TFormFrequenzgang& w = MitF3(*Form1);
  const std::string ordner = testing::TempDir();
  const std::vector<std::string> dateien = {ordner + "fg_kurven.csv", ordner + "fg_bild.png", ordner + "fg_bild.svg"};
  std::size_t naechste = 0;
  Application->HeadlessDialog = [&](const TSaveDialog&) -> std::optional<std::string> { return dateien[naechste++]; };
  w.UserPopupMenu(0);
  w.UserPopupMenu(1);
  w.UserPopupMenu(1);
  Application->HeadlessDialog = nullptr;
  ASSERT_TRUE(Application->Errors().empty()) << Application->Errors().front();
  EXPECT_EQ(Inhalt(dateien[0]), FrequenzgangCsv(w.Kurven()));
  int b = 0, h = 0;
  EXPECT_EQ(ReadPng(dateien[1], b, h), w.ClientImage());
  EXPECT_NE(Inhalt(dateien[2]).find("<svg"), std::string::npos);
}

TEST(FrequenzgangFenster, ItsSizeKeysScaleEveryWindow) {
  double s = 1.0;
  std::vector<TColor> groesser;
  {
    ProgrammLauf lauf;
    TFormFrequenzgang& w = MitF3(*Form1);
    const std::vector<TColor> vorher = w.ClientImage();
    ASSERT_TRUE(w.UserShortCut("Ctrl+Plus"));
    s = Application->Massstab();
    EXPECT_GT(s, 1.0);
    for (const TForm* f : std::initializer_list<const TForm*>{Form1, &w}) {
      EXPECT_EQ(f->Canvas->Width(), static_cast<int>(std::lround(f->EinheitenBreite() * s)));
      EXPECT_EQ(f->Massstab(), s);
    }
    groesser = w.ClientImage();
    ASSERT_TRUE(w.UserShortCut("Ctrl+0"));
    EXPECT_EQ(w.ClientImage(), vorher);
  }
  // Drawn anew at the new scale: the picture a start at that scale shows.
  ProgrammLauf neu(1920, 1080, false, s);
  EXPECT_EQ(MitF3(*Form1).ClientImage(), groesser);
}

struct Bild {
  const char* name;
  double massstab;
  Sprache sprache;
  int ordnung;  // index of RG_Ordnung
  bool hell, log;
};

class FrequenzgangGolden : public ::testing::TestWithParam<Bild> {};

TEST_P(FrequenzgangGolden, LooksAsRecorded) {
  const Bild b = GetParam();
  TSpracheFuer sprache(b.sprache);
  ProgrammLauf lauf(1920, 1080, false, b.massstab);
  Form1->RG_Ordnung->UserSelect(b.ordnung);
  if (b.hell) Form1->B_invertieren->UserClick();
  TFormFrequenzgang& w = MitF3(*Form1);
  w.CB_achse->UserSelect(b.log ? 1 : 0);
  ASSERT_TRUE(Application->Errors().empty()) << Application->Errors().front();
  EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, b.name, w.Canvas->Width(), w.Canvas->Height(), w.ClientImage()));
}

INSTANTIATE_TEST_SUITE_P(Bilder, FrequenzgangGolden,
                         ::testing::Values(Bild{"frequenzgang_n1", 1.0, Sprache::deutsch, 0, false, false},
                                           Bild{"frequenzgang_n2_log_hell", 1.0, Sprache::deutsch, 1, true, true},
                                           Bild{"frequenzgang_n2_en", 1.0, Sprache::englisch, 1, false, false},
                                           Bild{"frequenzgang_n2_en_150", 1.5, Sprache::englisch, 1, false, true},
                                           Bild{"frequenzgang_n1_150", 1.5, Sprache::deutsch, 0, true, false}),
                         [](const auto& bild) { return std::string(bild.param.name); });

}  // namespace
}  // namespace holdeq
