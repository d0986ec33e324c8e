// The main window's context menu on the headless platform: its items, the save dialog's
// questions and the files it writes, a failed write in the error box, the clipboard line; and
// nothing of it changes what the window shows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/kontextmenue.h"
#include "app/schaltung_daten.h"
#include "platform/headless_backend.h"
#include "platform/png.h"
#include "platform/svg.h"
#include "programm_lauf.h"
#include "programm_start.h"
#include "schaltung_hilfe.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

class Kontextmenue : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(test::PrivaterOrdner()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
    Application->HeadlessDialog = [this](const TSaveDialog& d) -> std::optional<std::string> {
      gefragt.push_back(d.Title + " | " + d.FileName);
      for (const auto& [text, muster] : d.Filter) gefragt.back() += " | " + text + " " + muster;
      if (!antwort) return std::nullopt;
      return *antwort;
    };
  }
  void TearDown() override { Application->HeadlessDialog = nullptr; }
  // Picks menu item `i` with the dialog answering `datei` (in the test's folder; nullopt: cancel).
  void Waehlen(int i, std::optional<std::string> datei) {
    antwort = datei ? std::optional<std::string>((dir / *datei).string()) : std::nullopt;
    Form1->UserPopupMenu(i);
  }

  fs::path dir;
  std::optional<std::string> antwort;
  std::vector<std::string> gefragt;
  ProgrammLauf lauf;
};

TEST_F(Kontextmenue, ItemsShortcutsAndTheDialogsQuestions) {
  std::vector<std::string> eintraege;
  for (const TMenuItem& m : Form1->PopupMenu.Items) eintraege.push_back(m.Caption + " [" + m.ShortCut + "]");
  EXPECT_EQ(eintraege, (std::vector<std::string>{"Bild speichern \u2026 [Ctrl+S]", "Kurven speichern (CSV) \u2026 []",
                                                 "Entwurf speichern (JSON) \u2026 []",
                                                 "Koeffizienten kopieren [Ctrl+Shift+C]",
                                                 "Bild speichern (Maßstab 2) \u2026 []",
                                                 "Bild speichern (Maßstab 3) \u2026 []",
                                                 "Schaltung \u2026 [F2]", "Frequenzgang \u2026 [F3]", "Größe []"}));
  Form1->RG_Ordnung->UserSelect(1);
  Form1->CB_fmax->UserSelect(1);
  EXPECT_TRUE(Form1->UserShortCut("Ctrl+S"));
  Waehlen(1, std::nullopt);
  Waehlen(2, std::nullopt);
  EXPECT_EQ(gefragt, (std::vector<std::string>{
                         "Bild speichern | holdeq-n2-fmax0.45.png | PNG-Bild *.png | SVG-Bild *.svg",
                         "Kurven speichern | holdeq-n2-fmax0.45.csv | CSV-Datei *.csv",
                         "Entwurf speichern | holdeq-n2-fmax0.45.json | JSON-Datei *.json"}));
  EXPECT_TRUE(fs::is_empty(dir));  // cancelled: nothing written
  EXPECT_TRUE(Application->Errors().empty());
}

// Each item writes what the headless replay's options write; the picture's format follows the
// extension (none: PNG). Neither the trace nor the picture of the window changes.
TEST_F(Kontextmenue, EachItemWritesItsFile) {
  Form1->cb_max->UserSelect(8);
  const std::size_t spur = lauf.Anzahl();
  const std::vector<TColor> bild = Form1->ClientImage();
  Waehlen(0, "bild.svg");
  Waehlen(0, "bild");
  Waehlen(0, "BILD.PNG");
  Waehlen(1, "kurven.csv");
  Waehlen(2, "entwurf.json");
  EXPECT_TRUE(Application->Errors().empty());
  EXPECT_EQ(test::Lesen(dir / "bild.svg"), SvgText(kClientWidth, kClientHeight, Form1->ClientDrawing()));
  const std::string png = EncodePng(kClientWidth, kClientHeight, bild);
  EXPECT_EQ(test::Lesen(dir / "bild"), png);
  EXPECT_EQ(test::Lesen(dir / "BILD.PNG"), png);
  EXPECT_EQ(test::Lesen(dir / "kurven.csv"), KurvenCsv(Z()));
  EXPECT_EQ(test::Lesen(dir / "entwurf.json"), JsonText(EntwurfJson(Z())));
  EXPECT_EQ(lauf.Anzahl(), spur);
  EXPECT_EQ(Form1->ClientImage(), bild);
}

// A failed write shows its reason in the error box, leaves nothing and keeps an existing file;
// the window goes on.
TEST_F(Kontextmenue, AFailedWriteShowsTheReasonAndTheWindowGoesOn) {
  Waehlen(0, "bild.jpg");
  Waehlen(1, "fehlt/kurven.csv");
  // A file-size limit stands in for a full disk: the CSV (about 77 kB) does not fit.
  std::ofstream(dir / "kurven.csv") << "alte Kurven\n";
  rlimit vorher{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
  rlimit klein = vorher;
  klein.rlim_cur = 16 * 1024;
  auto* signal = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  Waehlen(1, "kurven.csv");
  ::setrlimit(RLIMIT_FSIZE, &vorher);
  ::signal(SIGXFSZ, signal);

  const std::string d = dir.string();
  EXPECT_EQ(Application->Errors(),
            (std::vector<std::string>{
                "\"" + d + "/bild.jpg\": unbekannte Endung \".jpg\" (ein Bild wird als .png oder .svg gespeichert)",
                "\"" + d + "/fehlt/kurven.csv\": Verzeichnis \"" + d + "/fehlt\" fehlt",
                "\"" + d + "/kurven.csv\": Datei zu groß"}));
  EXPECT_EQ(test::Lesen(dir / "kurven.csv"), "alte Kurven\n");
  EXPECT_EQ(test::NamenIn(dir), std::vector<std::string>{"kurven.csv"});
  Form1->RG_Ordnung->UserSelect(1);  // the window goes on
  EXPECT_EQ(Z().ordnung, 2);
  Waehlen(2, "entwurf.json");
  EXPECT_TRUE(fs::exists(dir / "entwurf.json"));
}

// With the window "Schaltung" open the design file carries the circuit it shows; not while its
// f_s or GBW is refused, nor once it is closed.
TEST_F(Kontextmenue, TheDesignFileCarriesTheCircuitOfTheWindowSchaltung) {
  Form1->RG_Ordnung->UserSelect(1);
  TFormSchaltung& w = test::Oeffnen();
  w.RG_topologie->UserSelect(1);
  Waehlen(2, "mit.json");
  const auto mit = nlohmann::ordered_json::parse(test::Lesen(dir / "mit.json"));
  ASSERT_TRUE(mit.contains("circuit"));
  EXPECT_EQ(mit["circuit"], SchaltungJson(w.Aufgabe(), w.Ergebnis(), w.Quelle()));
  EXPECT_EQ(mit["circuit"]["topology"], "mfb");
  nlohmann::ordered_json ohne = mit;
  ohne.erase("circuit");
  EXPECT_EQ(JsonText(ohne), JsonText(EntwurfJson(Z())));
  // The circuit of the design chosen there.
  w.CB_entwurf->UserSelect(1);
  Waehlen(2, "optimum.json");
  const auto optimum = nlohmann::ordered_json::parse(test::Lesen(dir / "optimum.json"));
  EXPECT_EQ(optimum["circuit"], SchaltungJson(w.Aufgabe(), w.Ergebnis(), w.Quelle()));
  EXPECT_EQ(optimum["circuit"]["design"]["source"], "optimum");
  EXPECT_EQ(optimum["optimum"]["K"].get<double>(), static_cast<double>(w.Aufgabe().k.K));
  EXPECT_NE(optimum["circuit"], mit["circuit"]);

  w.E_gbw->UserSetText("0");
  Waehlen(2, "gbw_falsch.json");
  EXPECT_FALSE(nlohmann::ordered_json::parse(test::Lesen(dir / "gbw_falsch.json")).contains("circuit"));
  w.E_gbw->UserSetText("");
  w.E_fs->UserSetText("abc");
  Waehlen(2, "falsch.json");
  EXPECT_FALSE(nlohmann::ordered_json::parse(test::Lesen(dir / "falsch.json")).contains("circuit"));
  w.Close();
  Waehlen(2, "zu.json");
  EXPECT_EQ(test::Lesen(dir / "zu.json"), JsonText(EntwurfJson(Z())));
}

// While the window's circuit of the latest design is still being computed, the design file
// carries that circuit all the same, computed for it; the late results do not bring back another.
TEST_F(Kontextmenue, TheDesignFileCarriesTheCircuitOfTheLatestDesign) {
  TFormSchaltung& w = test::Oeffnen();
  auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
  backend.Aufschieben(true);
  Form1->CB_fmax->UserStep(1);
  Form1->CB_fmax->UserStep(1);
  Waehlen(2, "jetzt.json");
  Entwurfsquelle quelle;
  const SchaltungsAufgabe A = AufgabeGewaehlt(w.Eingaben(), Entwurfswahl::fenster, StandVon(Z()), &quelle);
  const auto jetzt = nlohmann::ordered_json::parse(test::Lesen(dir / "jetzt.json"));
  EXPECT_EQ(jetzt["circuit"], SchaltungJson(A, SchaltungEntwerfen(A), quelle));
  test::FolgtDemEntwurf(w);
  backend.Abarbeiten();
  test::FolgtDemEntwurf(w);
}

// "Koeffizienten kopieren" says that it worked: a status text in the window for two seconds, where
// it draws nothing and no control lies, in either scheme; before and after it the picture is the
// same to the byte, and the exported picture never shows it.
TEST_F(Kontextmenue, CopyingTheCoefficientsShowsAStatusForTwoSeconds) {
  auto& uhr = dynamic_cast<THeadlessBackend&>(Application->Backend());
  for (const bool hell : {false, true}) {
    SCOPED_TRACE(hell ? "hell" : "dunkel");
    if (hell) Form1->B_invertieren->UserClick();
    const std::vector<TColor> vorher = Form1->ClientImage();
    const std::size_t spur = lauf.Anzahl();
    Form1->UserShortCut("Ctrl+Shift+C");
    const TForm::TStatusmeldung& m = Form1->Statusmeldung();
    EXPECT_EQ(m.text, "Koeffizienten kopiert");
    EXPECT_EQ(m.farbe, Z().farbe_text);
    const std::vector<TColor> mit = Form1->WindowImage();
    EXPECT_EQ(Form1->ClientImage(), vorher);  // the exported pictures do not show it
    // The text's box, with a margin, holds nothing but the window colour before.
    const int x1 = m.x - 4, y1 = m.y - 4, x2 = m.x + Form1->Canvas->TextWidth(m.text) + 4,
              y2 = m.y + Form1->Canvas->TextHeight(m.text) + 4;
    for (const TControl* c : Form1->Controls())
      EXPECT_TRUE(c->Left >= x2 || c->Left + c->Width <= x1 || c->Top >= y2 || c->Top + c->Height <= y1) << c->Name;
    long innen = 0, aussen = 0, fremd = 0;
    for (int y = 0; y < kClientHeight; ++y)
      for (int x = 0; x < kClientWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kClientWidth + x;
        const bool drin = x >= x1 && x < x2 && y >= y1 && y < y2;
        (drin ? innen : aussen) += mit[i] != vorher[i];
        fremd += drin && vorher[i] != Form1->Color;
      }
    EXPECT_GT(innen, 0);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(fremd, 0);
    uhr.Vorruecken(1999);
    EXPECT_EQ(Form1->WindowImage(), mit);
    uhr.Vorruecken(1);
    EXPECT_EQ(Form1->WindowImage(), vorher);
    EXPECT_EQ(lauf.Anzahl(), spur);  // no redraw: the canvas is untouched
  }
}

// The clipboard line: the three coefficients as %.21Lg, after every change of the design.
TEST_F(Kontextmenue, CopiesTheCoefficientsAsOneLine) {
  for (int ordnungsIndex : {0, 1}) {
    Form1->RG_Ordnung->UserSelect(ordnungsIndex);
    EXPECT_TRUE(Form1->UserShortCut("Ctrl+Shift+C"));
    char soll[256];
    std::snprintf(soll, sizeof soll, "K = %.21Lg; a = %.21Lg; b = %.21Lg", Z().koeff[1], Z().koeff[2], Z().koeff[3]);
    EXPECT_EQ(Clipboard->AsText(), soll);
  }
  Form1->UserPopupMenu(3);
  EXPECT_EQ(Clipboard->AsText(), Koeffizientenzeile(Z()));
}

}  // namespace
}  // namespace holdeq
