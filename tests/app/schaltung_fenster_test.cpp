// The window "Schaltung" on the headless platform: opened by F2 beside the main window, following
// the main window's design without changing what that draws, and its inputs (a refused f_s above
// all).
#include "app/schaltung_fenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/optimum.h"
#include "app/schaltung_daten.h"
#include "app/schaltung_texte.h"
#include "circuit/werttext.h"
#include "platform/headless_backend.h"
#include "programm_lauf.h"
#include "schaltung_hilfe.h"
#include "support/deutsche_woerter.h"
#include "text/text.h"

namespace holdeq {
namespace {

using test::FolgtDemEntwurf;
using test::Oeffnen;

// The texts drawn on the window's canvas by its next drawing, joined by newlines.
class Texte {
 public:
  explicit Texte(TFormSchaltung& w) : w_(w) { w_.Canvas->SetTrace(&spur_); }
  ~Texte() { w_.Canvas->SetTrace(nullptr); }
  std::string Alle() const {
    std::string t;
    for (const std::string& z : spur_.Lines()) {
      if (z.rfind("TEXT ", 0) != 0) continue;
      for (std::size_t i = z.find('"') + 1; i < z.size() - 1; ++i) t += z[i] == '\\' ? z[++i] : z[i];  // unescaped
      t += "\n";
    }
    return t;
  }

 private:
  TFormSchaltung& w_;
  TTrace spur_;
};

TEST(SchaltungFenster, F2OpensItBesideTheMainWindowOnce) {
  const struct {
    int breite, hoehe;
    bool daneben;  // room right of the main window
  } schirme[] = {{3400, 1200, true}, {1920, 1080, false}, {1366, 768, false}, {800, 600, false}};
  for (const auto& s : schirme) {
    ProgrammLauf lauf(s.breite, s.hoehe, false);
    TFormSchaltung& w = Oeffnen();
    SCOPED_TRACE(std::to_string(s.breite) + " × " + std::to_string(s.hoehe));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption, "Schaltung");
    EXPECT_EQ(w.Canvas->Width(), TFormSchaltung::kBreite);
    EXPECT_EQ(w.ClientHeight(), TFormSchaltung::kHoehe);
    EXPECT_EQ(w.Left, s.daneben ? Form1->Left + Form1->Width : std::max(0, s.breite - w.Width));
    EXPECT_GE(w.Top, 0);
    EXPECT_LE(w.Top + w.Height, std::max(s.hoehe, w.Height));
    FolgtDemEntwurf(w);
    EXPECT_TRUE(w.Ergebnis().realisiert);
    // Again: the same window; closed and opened again: shown again.
    Oeffnen();
    EXPECT_EQ(&w, FormSchaltung);
    w.Close();
    EXPECT_FALSE(w.Visible());
    for (std::size_t i = 0; i < Form1->PopupMenu.Items.size(); ++i)
      if (Form1->PopupMenu.Items[i].Caption == "Schaltung …") Form1->UserPopupMenu(static_cast<int>(i));
    EXPECT_EQ(&w, FormSchaltung);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(Application->Errors().empty());
  }
  EXPECT_EQ(FormSchaltung, nullptr);  // gone with the program
}

// Every change of the main window's design reaches the window at once; what the main window
// draws and records is the same as without it.
TEST(SchaltungFenster, FollowsTheMainWindowAndLeavesItAsItIs) {
  const auto ablauf = [](bool mitFenster) {
    ProgrammLauf lauf;
    if (mitFenster) Oeffnen();
    const std::vector<void (*)()> schritte = {
        [] { Form1->CB_fmax->UserStep(2); },       [] { Form1->RG_Ordnung->UserSelect(1); },
        [] { Form1->B_invertieren->UserClick(); }, [] { Form1->CB_fo->UserSelect(2); },
        [] { Form1->CB_fmax->UserSelect(8); },     [] { Form1->RG_Ordnung->UserSelect(0); }};
    TTrace fensterSpur;
    if (mitFenster) FormSchaltung->Canvas->SetTrace(&fensterSpur);
    for (auto* schritt : schritte) {
      const std::size_t bisher = fensterSpur.Lines().size();
      schritt();
      if (!mitFenster) continue;
      FolgtDemEntwurf(*FormSchaltung);
      EXPECT_EQ(FormSchaltung->Color, Form1->Color);  // the main window's scheme
      const auto& neu = fensterSpur.Lines();
      EXPECT_TRUE(neu.size() > bisher && neu[bisher] == "REPAINT " + ColorText(Form1->Color));  // drawn anew at once
    }
    if (mitFenster) FormSchaltung->Canvas->SetTrace(nullptr);
    EXPECT_TRUE(Application->Errors().empty());
    return std::make_pair(lauf.trace.Lines(), Form1->ClientImage());
  };
  const auto ohne = ablauf(false), mit = ablauf(true);
  EXPECT_EQ(mit.first, ohne.first);
  EXPECT_EQ(mit.second, ohne.second);
}

// The main window never waits for the window: its redraws hand the design over and return. The
// circuit is computed off the event loop, for the latest design only; the window keeps its last
// picture meanwhile and draws once, the circuit of the design the main window ends on, exactly as
// it draws that design at once.
TEST(SchaltungFenster, TheMainWindowNeverWaitsForTheCircuit) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  const auto schritte = [] {
    for (int i = 0; i < 5; ++i) Form1->CB_fmax->UserStep(1);
    Form1->RG_Ordnung->UserSelect(1);
    Form1->B_invertieren->UserClick();
  };
  // Once through and back, so that the optima of these designs are known and only circuits wait.
  schritte();
  Form1->B_invertieren->UserClick();
  Form1->RG_Ordnung->UserSelect(0);
  Form1->CB_fmax->UserStep(-5);
  const Schaltung vorher = w.Ergebnis();
  const std::vector<TColor> bildVorher = w.ClientImage();

  auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
  backend.Aufschieben(true);
  TTrace spur;
  w.Canvas->SetTrace(&spur);
  schritte();
  EXPECT_TRUE(spur.Lines().empty());  // nothing drawn on the main window's redraws
  EXPECT_EQ(w.Ergebnis().db_norm, vorher.db_norm);
  EXPECT_EQ(w.ClientImage(), bildVorher);
  EXPECT_EQ(backend.Wartend(), 1u);    // the first design's circuit; the latest waits behind it
  EXPECT_EQ(backend.Abarbeiten(), 2);  // that one, dropped, and the latest
  EXPECT_EQ(std::count_if(spur.Lines().begin(), spur.Lines().end(),
                          [](const std::string& z) { return z.rfind("REPAINT ", 0) == 0; }),
            1);
  w.Canvas->SetTrace(nullptr);
  FolgtDemEntwurf(w);
  const std::vector<TColor> bild = w.ClientImage();
  backend.Aufschieben(false);
  w.Neu();
  EXPECT_EQ(w.ClientImage(), bild);
  EXPECT_TRUE(Application->Errors().empty());
}

TEST(SchaltungFenster, TopologyOfOrderTwoAndTheOtherInputs) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  // Order 1 has its one stage: the choice is disabled, the user cannot change it.
  EXPECT_FALSE(w.RG_topologie->Enabled);
  w.RG_topologie->UserSelect(1);
  EXPECT_EQ(w.RG_topologie->ItemIndex(), 0);
  EXPECT_EQ(w.Ergebnis().topologie, Topologie::lead);
  Form1->RG_Ordnung->UserSelect(1);
  EXPECT_TRUE(w.RG_topologie->Enabled);
  EXPECT_EQ(w.Ergebnis().topologie, Topologie::sk);
  w.RG_topologie->UserSelect(1);
  EXPECT_EQ(w.Ergebnis().topologie, Topologie::mfb);
  EXPECT_TRUE(w.Ergebnis().invertierend);
  {
    Texte texte(w);
    w.RG_topologie->UserSelect(0);
    EXPECT_EQ(w.Ergebnis().topologie, Topologie::sk);
    EXPECT_NE(texte.Alle().find("U1"), std::string::npos);  // the schematic
  }
  Texte texte(w);
  w.RG_topologie->UserSelect(1);
  EXPECT_NE(texte.Alle().find("invertierend: der Ausgang ist gegenphasig"), std::string::npos) << texte.Alle();

  w.CB_reihe_r->UserSelect(4);
  w.CB_reihe_c->UserSelect(4);
  w.CB_tol_r->UserSelect(0);
  w.CB_tol_c->UserSelect(4);
  w.CB_pegel->UserSelect(7);
  EXPECT_EQ(w.Aufgabe().reihe_r, Reihe::exakt);
  EXPECT_EQ(w.Aufgabe().reihe_c, Reihe::exakt);
  EXPECT_EQ(w.Aufgabe().tol_r, 0.001L);
  EXPECT_EQ(w.Aufgabe().tol_c, 0.2L);
  EXPECT_EQ(w.Aufgabe().r_pegel, std::optional<extended>(1e5L));
  EXPECT_EQ(BauteilNamens(w.Ergebnis(), "R2")->wert, 1e5L);  // mfb: R2 at the impedance level, exact
  FolgtDemEntwurf(w);
  w.CB_einheit->UserSelect(2);  // 48 MHz
  EXPECT_EQ(w.Aufgabe().fs, 48e6L);
  w.E_fs->UserType("0");
  w.E_fs->UserReturn();
  EXPECT_EQ(w.Aufgabe().fs, 480e6L);
  EXPECT_TRUE(Application->Errors().empty());
}

// Typing into f_s or GBW: a refused text is marked at once; a valid one on the way to a number
// sets nothing computing until the user pauses for kTippPauseMs or presses Enter.
TEST(SchaltungFenster, TypedNumbersAreTakenAfterAPauseOrEnter) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  auto& uhr = dynamic_cast<THeadlessBackend&>(Application->Backend());
  const TColor feld = w.E_fs->Color;
  TTrace spur;
  w.Canvas->SetTrace(&spur);
  const auto gezeichnet = [&spur] {
    return std::count_if(spur.Lines().begin(), spur.Lines().end(),
                         [](const std::string& z) { return z.rfind("REPAINT ", 0) == 0; });
  };
  for (const char* text : {"9", "96", "96,", "96,5"}) {
    w.E_fs->UserSetText(text);
    uhr.Vorruecken(kTippPauseMs - 1);
  }
  EXPECT_EQ(gezeichnet(), 0);
  EXPECT_EQ(w.Aufgabe().fs, 48000.0L);
  uhr.Vorruecken(1);
  EXPECT_EQ(gezeichnet(), 1);
  EXPECT_EQ(w.Aufgabe().fs, 96500.0L);
  FolgtDemEntwurf(w);

  // Refused: marked and drawn at once, the circuit stays; valid again: the mark goes at once.
  w.E_fs->UserSetText("96,5x");
  EXPECT_EQ(gezeichnet(), 2);
  EXPECT_NE(w.FsFehler(), "");
  EXPECT_NE(w.E_fs->Color, feld);
  w.E_fs->UserSetText("12");
  EXPECT_EQ(gezeichnet(), 3);
  EXPECT_EQ(w.FsFehler(), "");
  EXPECT_EQ(w.E_fs->Color, feld);
  EXPECT_EQ(w.Aufgabe().fs, 96500.0L);
  // Enter takes it now; the pause then runs out on nothing.
  w.E_fs->UserReturn();
  EXPECT_EQ(w.Aufgabe().fs, 12000.0L);
  EXPECT_EQ(gezeichnet(), 4);
  uhr.Vorruecken(10 * kTippPauseMs);
  EXPECT_EQ(gezeichnet(), 4);
  // A refused text cancels the pause of a valid one before it.
  w.E_fs->UserSetText("24");
  w.E_fs->UserSetText("24x");
  uhr.Vorruecken(10 * kTippPauseMs);
  EXPECT_EQ(w.Aufgabe().fs, 12000.0L);
  w.E_fs->UserSetText("24");
  w.CB_einheit->UserSelect(0);  // the unit is taken at once, the text with it
  EXPECT_EQ(w.Aufgabe().fs, 24.0L);

  // The GBW field alike, with its comma.
  w.E_gbw->UserSetText("2,5");
  EXPECT_FALSE(w.Aufgabe().gbw_hz.has_value());
  uhr.Vorruecken(kTippPauseMs);
  EXPECT_EQ(w.Aufgabe().gbw_hz, std::optional<extended>(2.5e6L));
  w.Canvas->SetTrace(nullptr);

  // A window closed with a pause running takes nothing when it runs out.
  w.E_fs->UserSetText("48");
  w.Close();
  uhr.Vorruecken(kTippPauseMs);
  EXPECT_TRUE(Application->Errors().empty());
}

// For order 1 the topology does nothing: its buttons are grey and take no choice, in either
// scheme; for order 2 they are drawn in the text colour and chosen again.
TEST(SchaltungFenster, TheTopologyIsGreyForOrderOne) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  const TRadioGroup& rg = *w.RG_topologie;
  for (const bool hell : {false, true}) {
    if (hell) Form1->B_invertieren->UserClick();
    for (const int ordnung : {0, 1, 0}) {
      SCOPED_TRACE(std::string(hell ? "hell" : "dunkel") + ", Ordnung " + std::to_string(ordnung + 1));
      Form1->RG_Ordnung->UserSelect(ordnung);
      EXPECT_EQ(rg.Enabled, ordnung == 1);
      const std::vector<TColor> bild = w.ClientImage();
      long schrift = 0, grau = 0;
      for (int y = rg.Top; y < rg.Top + rg.Height; ++y)
        for (int x = rg.Left; x < rg.Left + rg.Width; ++x) {
          const TColor p = bild[static_cast<std::size_t>(y) * TFormSchaltung::kBreite + x];
          schrift += p == rg.Font.Color;
          grau += p == InaktivFarbe(rg.Font.Color, rg.Color);
        }
      if (rg.Enabled) {
        EXPECT_GT(schrift, grau);  // grey only where the text's edges blend into the background
      } else {
        EXPECT_EQ(schrift, 0);
        EXPECT_GT(grau, 40);
      }
    }
  }
  w.RG_topologie->UserSelect(1);
  EXPECT_EQ(w.Ergebnis().topologie, Topologie::lead);
  EXPECT_TRUE(Application->Errors().empty());
}

// A refused f_s marks the field and names the reason; nothing else changes, not even when the
// main window's design changes meanwhile (the window follows it at the last valid f_s).
TEST(SchaltungFenster, ABadSamplingRateIsMarkedWithItsReason) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  const TColor feld = w.E_fs->Color;
  const Schaltung vorher = w.Ergebnis();
  const auto plan = [&] {
    // The schematic's rectangle, below the inputs and the reason line.
    const auto& p = w.Canvas->Pixels();
    return std::vector<TColor>(p.begin() + 168 * TFormSchaltung::kBreite, p.begin() + 438 * TFormSchaltung::kBreite);
  };
  const std::vector<TColor> planVorher = plan();
  const struct {
    const char* text;
    const char* einheit;  // item of CB_einheit: 0 Hz, 1 kHz, 2 MHz
    int einheitIndex;
    const char* grund;
  } faelle[] = {
      {"", "kHz", 1, "f_s fehlt"},
      {"  ", "kHz", 1, "f_s fehlt"},
      {"abc", "kHz", 1, "keine Zahl"},
      {"nan", "kHz", 1, "keine Zahl"},
      {"48,5.1", "kHz", 1, "nicht beide"},
      {"1.000.000", "Hz", 0, "ohne Tausendertrennzeichen"},
      {"1,000,000", "Hz", 0, "ohne Tausendertrennzeichen"},
      {"48 000", "Hz", 0, "ohne Tausendertrennzeichen"},
      {"48'000", "Hz", 0, "ohne Tausendertrennzeichen"},
      {"0", "kHz", 1, "größer als 0"},
      {"-48", "kHz", 1, "größer als 0"},
      {"48k", "kHz", 1, "Einheit"},
      {"20000", "MHz", 2, "zwischen 1 Hz und 10 GHz"},
      {"0.5", "Hz", 0, "zwischen 1 Hz und 10 GHz"},
      {"1e400", "kHz", 1, "zwischen 1 Hz und 10 GHz"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.text) + " " + f.einheit);
    w.E_fs->UserSetText("x");  // so that the unit alone makes no valid f_s
    w.CB_einheit->UserSelect(f.einheitIndex);
    Texte texte(w);
    w.E_fs->UserSetText(f.text);
    EXPECT_NE(w.FsFehler().find(f.grund), std::string::npos) << w.FsFehler();
    EXPECT_NE(w.E_fs->Color, feld);
    EXPECT_NE(texte.Alle().find(w.FsFehler() + " – gezeigt wird weiter die Schaltung für f_s = 48 kHz"),
              std::string::npos)
        << texte.Alle();
    EXPECT_EQ(w.Aufgabe().fs, 48000.0L);
    EXPECT_EQ(w.Ergebnis().db_norm, vorher.db_norm);
    EXPECT_EQ(plan(), planVorher);
  }
  Form1->RG_Ordnung->UserSelect(1);
  EXPECT_EQ(w.Aufgabe().ordnung, 2);
  EXPECT_EQ(w.Aufgabe().fs, 48000.0L);
  EXPECT_NE(w.E_fs->Color, feld);
  w.CB_einheit->UserSelect(1);
  w.E_fs->UserSetText(" 96 ");
  w.E_fs->UserReturn();
  EXPECT_EQ(w.FsFehler(), "");
  EXPECT_EQ(w.E_fs->Color, feld);
  EXPECT_EQ(w.Aufgabe().fs, 96000.0L);
  FolgtDemEntwurf(w);
  EXPECT_TRUE(Application->Errors().empty());
}

// The choice "Entwurf": the circuit of the minimax optimum of the same order and band edge, also
// after the main window changes, and back; the line comparing both errors whatever the choice.
TEST(SchaltungFenster, TheChoiceOfDesignBuildsTheOptimumsCircuitAndBack) {
  ProgrammLauf lauf(1920, 1080, false);
  Form1->RG_Ordnung->UserSelect(1);
  Form1->CB_fmax->UserSelect(1);  // 0.45
  TFormSchaltung& w = Oeffnen();
  EXPECT_EQ(w.CB_entwurf->Items,
            (std::vector<std::string>{"Hauptfenster", "Minimax-Optimum", "ohne Verstärkerstufe (K = 1)"}));
  EXPECT_EQ(w.Wahl(), Entwurfswahl::fenster);
  EXPECT_EQ(w.Vergleich(), "Hauptfenster 0.0559 dB, Minimax-Optimum 0.00406 dB: Faktor 13.8");
  const Schaltung fenster = w.Ergebnis();
  for (const int band : {1, 4}) {
    Form1->CB_fmax->UserSelect(band);
    Texte texte(w);
    w.CB_entwurf->UserSelect(1);
    SCOPED_TRACE(band);
    EXPECT_EQ(w.Wahl(), Entwurfswahl::optimum);
    EXPECT_NE(texte.Alle().find(w.Vergleich()), std::string::npos) << texte.Alle();
    const MinimaxErgebnis opt = OptimumSofort(Z().ordnung, Z().fmax);
    SchaltungsAufgabe soll = AufgabeVon(w.Eingaben(), StandVon(Z()));
    KoeffizientenSetzen(soll, opt.k);
    EXPECT_EQ(w.Aufgabe().k.K, soll.k.K);
    EXPECT_EQ(w.Aufgabe().k.a, soll.k.a);
    EXPECT_EQ(w.Aufgabe().k.b, soll.k.b);
    const Schaltung s = SchaltungEntwerfen(soll);
    ASSERT_TRUE(w.Ergebnis().realisiert);
    ASSERT_EQ(w.Ergebnis().bauteile.size(), s.bauteile.size());
    for (std::size_t i = 0; i < s.bauteile.size(); ++i)
      EXPECT_EQ(w.Ergebnis().bauteile[i].wert, s.bauteile[i].wert) << s.bauteile[i].name;
    EXPECT_EQ(w.Ergebnis().db_ideal, s.db_ideal);
    w.CB_entwurf->UserSelect(0);
    FolgtDemEntwurf(w);
  }
  // At 0.45 the optimum's circuit is the better one, with other parts.
  Form1->CB_fmax->UserSelect(1);
  w.CB_entwurf->UserSelect(1);
  EXPECT_LT(w.Ergebnis().db_ideal, fenster.db_ideal / 10);
  EXPECT_NE(w.Ergebnis().bauteile[0].wert, fenster.bauteile[0].wert);
  EXPECT_TRUE(Application->Errors().empty());
}

// Order 1: the window's design exceeds |a|/|b| <= 10 at f_max 0.5 and gives way to the optimum
// under that bound, and says so. The choice "ohne Verstärkerstufe" builds the optimum with K = 1
// where K is within 0.01 dB of 1 (order 2 at 0.5), and says why not elsewhere (order 2 at 0.45).
TEST(SchaltungFenster, BoundedAndGainStageFreeDesigns) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  EXPECT_EQ(w.Quelle(), Entwurfsquelle::begrenzt);
  EXPECT_LE(w.Aufgabe().k.a, 10.0L * w.Aufgabe().k.b);
  {
    Texte texte(w);
    w.CB_tol_r->UserSelect(1);
    EXPECT_NE(texte.Alle().find("Entwurf: Minimax-Optimum mit |a|/|b| ≤ 10, Ordnung 1"), std::string::npos)
        << texte.Alle();
  }
  Form1->RG_Ordnung->UserSelect(1);
  EXPECT_EQ(w.Quelle(), Entwurfsquelle::fenster);
  EXPECT_TRUE(w.Ergebnis().verstaerker);
  w.CB_entwurf->UserSelect(2);
  EXPECT_EQ(w.Quelle(), Entwurfsquelle::k1);
  EXPECT_EQ(w.Aufgabe().k.K, 1.0L);
  EXPECT_FALSE(w.Ergebnis().verstaerker);
  EXPECT_FALSE(w.Ergebnis().teiler);
  Form1->CB_fmax->UserSelect(1);
  EXPECT_FALSE(w.Ergebnis().realisiert);
  EXPECT_NE(w.Fehler().find("ohne Verstärkerstufe nur"), std::string::npos) << w.Fehler();
  EXPECT_TRUE(Application->Errors().empty());
}

// The op-amp's GBW: empty, the one needed; given, the parts predistorted for it (or not, as
// chosen); a refused text marks the field, names the reason and keeps the circuit.
TEST(SchaltungFenster, TheGbwFieldGivesTheOpampAndIsCheckedLikeFs) {
  ProgrammLauf lauf(1920, 1080, false);
  Form1->RG_Ordnung->UserSelect(1);
  TFormSchaltung& w = Oeffnen();
  EXPECT_FALSE(w.Aufgabe().gbw_hz.has_value());
  EXPECT_EQ(w.Ergebnis().gbw_modell_hz, w.Ergebnis().gbw_hz);
  EXPECT_FALSE(w.Ergebnis().vorverzerrt);
  w.E_gbw->UserSetText("20");  // MHz
  w.E_gbw->UserReturn();
  EXPECT_EQ(w.Aufgabe().gbw_hz, std::optional<extended>(20e6L));
  EXPECT_EQ(w.Ergebnis().gbw_modell_hz, 20e6L);
  EXPECT_TRUE(w.Ergebnis().vorverzerrt);
  w.CB_vorverzerrung->UserSelect(1);
  EXPECT_FALSE(w.Ergebnis().vorverzerrt);
  w.CB_gbw_einheit->UserSelect(2);  // 20 GHz
  EXPECT_EQ(w.Aufgabe().gbw_hz, std::optional<extended>(20e9L));
  const TColor feld = w.E_fs->Color;
  const Schaltung vorher = w.Ergebnis();
  const struct {
    const char* text;
    const char* grund;
  } faelle[] = {{"abc", "GBW ist keine Zahl"},
                {"0", "GBW muss größer als 0 sein"},
                {"5M", "GBW: die Einheit rechts neben dem Feld wählen, nicht mit M im Feld angeben"},
                {"1e9", "GBW muss zwischen 1 Hz und 10 THz liegen"}};
  for (const auto& f : faelle) {
    Texte texte(w);
    w.E_gbw->UserSetText(f.text);
    EXPECT_EQ(w.GbwFehler(), f.grund);
    EXPECT_NE(w.E_gbw->Color, feld);
    EXPECT_NE(texte.Alle().find(std::string(f.grund) + " – gezeigt wird weiter die Schaltung für GBW 20 GHz"),
              std::string::npos)
        << texte.Alle();
    EXPECT_EQ(w.Ergebnis().db_op_norm, vorher.db_op_norm);
    w.B_stueckliste->UserClick();
    EXPECT_EQ(Application->Errors().back(), f.grund);
  }
  w.E_gbw->UserSetText(" ");
  w.E_gbw->UserReturn();
  EXPECT_EQ(w.GbwFehler(), "");
  EXPECT_EQ(w.E_gbw->Color, feld);
  EXPECT_FALSE(w.Aufgabe().gbw_hz.has_value());
  FolgtDemEntwurf(w);
}

// A redraw of the main window that fails leaves no circuit to be used: the window says why.
TEST(SchaltungFenster, AFailedRedrawOfTheMainWindowShowsNoCircuit) {
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  EXPECT_THROW(Neuzeichnen(Z(), *Form1, [](Zustand&) { throw std::runtime_error("Entwurf kaputt"); }),
               std::runtime_error);
  EXPECT_EQ(w.Fehler(), "Entwurf kaputt");
  EXPECT_FALSE(w.Ergebnis().realisiert);
  w.B_stueckliste->UserClick();
  ASSERT_EQ(Application->Errors().size(), 1u);
  EXPECT_EQ(Application->Errors()[0], "keine Schaltung: Entwurf kaputt");
  Form1->CB_fmax->UserSelect(1);
  EXPECT_EQ(w.Fehler(), "");
  FolgtDemEntwurf(w);
}

// Whatever the design and the inputs, every text of the window lies inside its client area, no
// two texts overlap (the schematic's labels among themselves are the schematic's business) and no
// text lies on a control: no note, figure or part is cut off or hidden.
// In both languages: the English texts are longer than the German ones in places.
TEST(SchaltungFenster, EveryTextFitsInTheWindow) {
  for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
    SCOPED_TRACE(Kuerzel(sprache));
    TSpracheFuer gewaehlt(sprache);
    ProgrammLauf lauf(1920, 1080, false);
    TFormSchaltung& w = Oeffnen();
    struct Kasten {
      long long x0, y0, x1, y1;
      bool Schneidet(const Kasten& k) const { return x0 < k.x1 && k.x0 < x1 && y0 < k.y1 && k.y0 < y1; }
    };
    const Kasten plan{10, 168, 610, 438};
    auto pruefen = [&](const std::string& fall) {
      std::vector<Kasten> texte;
      std::vector<std::string> namen;
      const auto zeichnung = w.ClientDrawing();  // a value: its calls live as long as it
      for (const TDrawCall& t : zeichnung.Calls()) {
        if (t.Kind != TDrawCall::TKind::Text) continue;
        const Kasten k{t.X1, t.Y1, t.X1 + w.Canvas->TextWidth(t.Text), t.Y1 + w.Canvas->TextHeight(t.Text)};
        SCOPED_TRACE(fall + ": " + t.Text);
        ASSERT_GE(k.x0, 0);
        ASSERT_GE(k.y0, 0);
        ASSERT_LE(k.x1, TFormSchaltung::kBreite);
        ASSERT_LE(k.y1, TFormSchaltung::kHoehe);
        // A control's own text lies inside it; any other text keeps off the controls.
        bool eigener = false;
        for (const TControl* c : w.Controls()) {
          const Kasten r{c->Left, c->Top, c->Left + c->Width, c->Top + c->Height};
          eigener |= k.x0 >= r.x0 && k.x1 <= r.x1 && k.y0 >= r.y0 && k.y1 <= r.y1;
        }
        if (eigener) continue;
        for (const TControl* c : w.Controls())
          ASSERT_FALSE(k.Schneidet({c->Left, c->Top, c->Left + c->Width, c->Top + c->Height})) << c->Name;
        const bool im_plan = k.x0 >= plan.x0 && k.x1 <= plan.x1 && k.y0 >= plan.y0 && k.y1 <= plan.y1;
        for (std::size_t i = 0; i < texte.size(); ++i) {
          const bool beide_im_plan = im_plan && texte[i].x0 >= plan.x0 && texte[i].x1 <= plan.x1 &&
                                     texte[i].y0 >= plan.y0 && texte[i].y1 <= plan.y1;
          if (!t.Text.empty() && !namen[i].empty() && !beide_im_plan) {
            ASSERT_FALSE(k.Schneidet(texte[i])) << namen[i];
          }
        }
        texte.push_back(k);
        namen.push_back(t.Text);
      }
    };
    for (int ordnungsIndex : {0, 1})
      for (int kante = 0; kante < 9; ++kante)
        for (int wahl : {0, 1, 2})
          for (int variante : {0, 1}) {
            Form1->RG_Ordnung->UserSelect(ordnungsIndex);
            Form1->CB_fmax->UserSelect(kante);
            w.CB_entwurf->UserSelect(wahl);
            w.RG_topologie->UserSelect(variante);
            w.CB_reihe_r->UserSelect(variante ? 3 : 0);
            w.CB_reihe_c->UserSelect(variante ? 0 : 4);
            // A slow op-amp given: predistortion, its extra row, low phase margins and their warning.
            w.E_gbw->UserSetText(variante ? "" : "1");
            w.E_gbw->UserReturn();
            pruefen(std::to_string(ordnungsIndex) + " " + std::to_string(kante) + " " + std::to_string(wahl) + " " +
                    std::to_string(variante));
          }
    // The longest reasons: f_s and GBW refused together.
    w.E_fs->UserSetText("48,5.1");
    w.E_gbw->UserSetText("1e99");
    pruefen("abgewiesen");
  }
}

// Every text of the window in English: canvas, caption, controls, the bill of materials and the
// netlist's comments, over designs that bring out the notes, warnings and refusals; none missing
// from the catalogue.
TEST(SchaltungFenster, SpeaksEnglishThroughout) {
  TSpracheFuer englisch(Sprache::englisch);
  ASSERT_TRUE(Uebersetzt());
  FehlendeTexte();
  ProgrammLauf lauf(1920, 1080, false);
  TFormSchaltung& w = Oeffnen();
  std::string alle = w.Caption + "\n";
  for (const TControl* c : w.Controls()) {
    if (const auto* b = dynamic_cast<const TButton*>(c)) alle += b->Caption + "\n";
    if (const auto* g = dynamic_cast<const TRadioGroup*>(c))
      for (const std::string& t : g->Items) alle += t + "\n";
    if (const auto* g = dynamic_cast<const TRadioGroup*>(c)) alle += g->Caption + "\n";
    if (const auto* l = dynamic_cast<const TComboBox*>(c))
      for (const std::string& t : l->Items) alle += t + "\n";
  }
  const struct {
    int ordnung, kante, wahl, topologie;
    const char *fs, *gbw;
  } faelle[] = {
      {0, 0, 0, 0, "48", ""},    {0, 8, 1, 0, "48", "1"},        {1, 0, 0, 1, "48", "1"},   {1, 8, 2, 0, "48", ""},
      {1, 4, 1, 1, "0.001", ""}, {1, 4, 0, 0, "48,5.1", "1e99"}, {0, 4, 2, 0, "48k", "2M"},
  };
  for (const auto& f : faelle) {
    Form1->RG_Ordnung->UserSelect(f.ordnung);
    Form1->CB_fmax->UserSelect(f.kante);
    w.CB_entwurf->UserSelect(f.wahl);
    w.RG_topologie->UserSelect(f.topologie);
    w.E_fs->UserSetText(f.fs);
    w.E_fs->UserReturn();
    w.E_gbw->UserSetText(f.gbw);
    w.E_gbw->UserReturn();
    const auto zeichnung = w.ClientDrawing();
    for (const TDrawCall& t : zeichnung.Calls())
      if (t.Kind == TDrawCall::TKind::Text) alle += t.Text + "\n";
    alle += Stueckliste(w.Ergebnis());
    if (w.Ergebnis().realisiert) alle += NetzlisteText(w.Aufgabe(), w.Ergebnis(), "2026-12-16");
  }
  for (const std::string& e : Application->Errors()) alle += e + "\n";
  EXPECT_EQ(test::DeutscheWoerter(alle), std::vector<std::string>{}) << alle;
  EXPECT_EQ(FehlendeTexte(), std::vector<std::string>{});
}

}  // namespace
}  // namespace holdeq
