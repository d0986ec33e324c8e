// The two buttons of the window "Schaltung": the netlist saved where the dialog says, whole or
// not at all, and the bill of materials on the clipboard; neither acts without a valid circuit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/schaltung_texte.h"
#include "circuit/werttext.h"
#include "platform/headless_backend.h"
#include "programm_lauf.h"
#include "programm_start.h"
#include "schaltung_hilfe.h"
#include "support/privater_ordner.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;
using test::FolgtDemEntwurf;
using test::Oeffnen;

class SchaltungKnoepfe : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(test::PrivaterOrdner()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
  }
  void TearDown() override { Application->HeadlessDialog = nullptr; }
  // Answers the next save dialogs with `antwort` and keeps what they asked.
  void Antwort(std::optional<std::string> antwort) {
    Application->HeadlessDialog = [this, antwort](const TSaveDialog& d) {
      gefragt.push_back(d.Title + " | " + d.Filter.at(0).second + " | " + d.FileName);
      return antwort;
    };
  }
  ProgrammLauf lauf{1920, 1080, false};
  TFormSchaltung& w = Oeffnen();
  fs::path dir;
  std::vector<std::string> gefragt;
};

TEST_F(SchaltungKnoepfe, NetlistIsSavedWhereTheDialogSays) {
  Form1->RG_Ordnung->UserSelect(1);
  const std::string ziel = (dir / "gewaehlt.cir").string();
  Antwort(ziel);
  const std::string vorher = HeutigesDatum();
  w.B_netzliste->UserClick();
  const std::string nachher = HeutigesDatum();
  EXPECT_EQ(gefragt, std::vector<std::string>{"Netzliste speichern | *.cir | holdeq-n2-sk-E24.cir"});
  const std::string text = test::Lesen(ziel);
  const std::string soll = NetzlisteText(w.Aufgabe(), w.Ergebnis(), vorher);
  EXPECT_TRUE(text == soll || text == NetzlisteText(w.Aufgabe(), w.Ergebnis(), nachher)) << text;
  EXPECT_TRUE(Application->Errors().empty());

  Antwort(std::nullopt);  // cancelled: nothing written
  fs::remove(ziel);
  w.B_netzliste->UserClick();
  EXPECT_EQ(test::NamenIn(dir), std::vector<std::string>{});
  EXPECT_TRUE(Application->Errors().empty());
}

TEST_F(SchaltungKnoepfe, AFailingWriteIsReportedAndLeavesNothing) {
  fs::create_directories(dir / "ordner");
  const struct {
    std::string pfad, grund;
  } faelle[] = {{(dir / "fehlt" / "x.cir").string(), "fehlt"},
                {(dir / "ordner").string(), "Verzeichnis"}};
  std::size_t fehler = 0;
  for (const auto& f : faelle) {
    Antwort(f.pfad);
    w.B_netzliste->UserClick();
    ASSERT_EQ(Application->Errors().size(), ++fehler);
    EXPECT_NE(Application->Errors().back().find(f.grund), std::string::npos) << Application->Errors().back();
  }
  EXPECT_EQ(test::NamenIn(dir), std::vector<std::string>{"ordner"});
  // The program goes on: the window still follows.
  Form1->CB_fmax->UserSelect(3);
  FolgtDemEntwurf(w);

  // Without a valid f_s neither button acts; the error box says why.
  w.E_fs->UserSetText("x");
  Antwort((dir / "y.cir").string());
  w.B_netzliste->UserClick();
  Clipboard->SetAsText("vorher");
  w.B_stueckliste->UserClick();
  EXPECT_EQ(gefragt.size(), std::size(faelle));  // no further dialog
  EXPECT_EQ(Clipboard->AsText(), "vorher");
  ASSERT_EQ(Application->Errors().size(), fehler + 2);
  EXPECT_EQ(Application->Errors().back(), "f_s ist keine Zahl");
  EXPECT_EQ(test::NamenIn(dir), std::vector<std::string>{"ordner"});
}

// "Stückliste kopieren" says that it worked: a status text below the button for two seconds, over
// nothing the window draws, in either scheme; a copy refused says nothing of the kind.
TEST_F(SchaltungKnoepfe, CopyingTheBillOfMaterialsShowsAStatusForTwoSeconds) {
  auto& uhr = dynamic_cast<THeadlessBackend&>(Application->Backend());
  const int breite = TFormSchaltung::kBreite;
  for (const bool hell : {false, true}) {
    SCOPED_TRACE(hell ? "hell" : "dunkel");
    if (hell) Form1->B_invertieren->UserClick();
    const std::vector<TColor> vorher = w.ClientImage();
    w.B_stueckliste->UserClick();
    const TForm::TStatusmeldung& m = w.Statusmeldung();
    EXPECT_EQ(m.text, "Stückliste kopiert");
    EXPECT_EQ(m.farbe, w.E_fs->Font.Color);  // the window's text colour
    const int x2 = m.x + w.Canvas->TextWidth(m.text), y2 = m.y + w.Canvas->TextHeight(m.text);
    EXPECT_LE(x2, breite);
    for (const TControl* c : w.Controls())
      EXPECT_TRUE(c->Left >= x2 || c->Left + c->Width <= m.x || c->Top >= y2 || c->Top + c->Height <= m.y) << c->Name;
    const std::vector<TColor> mit = w.WindowImage();
    EXPECT_EQ(w.ClientImage(), vorher);
    long innen = 0, aussen = 0, fremd = 0;
    for (int y = 0; y < TFormSchaltung::kHoehe; ++y)
      for (int x = 0; x < breite; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * breite + x;
        const bool drin = x >= m.x && x < x2 && y >= m.y && y < y2;
        (drin ? innen : aussen) += mit[i] != vorher[i];
        fremd += drin && vorher[i] != w.Color;
      }
    EXPECT_GT(innen, 0);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(fremd, 0);
    uhr.Vorruecken(2000);
    EXPECT_EQ(w.WindowImage(), vorher);
  }
  w.E_fs->UserSetText("x");
  w.B_stueckliste->UserClick();
  EXPECT_EQ(w.Statusmeldung().text, "");
  EXPECT_EQ(Application->Errors().size(), 1u);
}

TEST_F(SchaltungKnoepfe, BillOfMaterialsGoesToTheClipboard) {
  for (int ordnung_index : {0, 1}) {
    Form1->RG_Ordnung->UserSelect(ordnung_index);
    w.B_stueckliste->UserClick();
    const std::string& text = Clipboard->AsText();
    const Schaltung& s = w.Ergebnis();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.rfind("Bauteil\tArt\tNormwert\tIdealwert\tNormwert SI\n", 0), 0u);
    std::size_t zeilen = 0;
    for (char z : text) zeilen += z == '\n';
    EXPECT_EQ(zeilen, 1 + s.bauteile.size() + (s.verstaerker ? 2 : 1));
    // The last column: a plain number (digits, point, exponent) that reads back as the value in
    // ohm, farad or hertz.
    const auto si = [&text](const std::string& anfang, extended soll) {
      const std::size_t a = text.find(anfang);
      ASSERT_NE(a, std::string::npos) << anfang;
      const std::size_t ende = text.find('\n', a + anfang.size()), tab = text.rfind('\t', ende);
      const std::string zahl = text.substr(tab + 1, ende - tab - 1);
      EXPECT_EQ(zahl.find_first_not_of("0123456789.e+-"), std::string::npos) << zahl;
      EXPECT_EQ(std::strtod(zahl.c_str(), nullptr), static_cast<double>(soll)) << zahl;
    };
    for (const Bauteil& b : s.bauteile) {
      const std::string zeile = "\n" + b.name + "\t" + (b.art == 'C' ? "Kondensator" : "Widerstand") + "\t" +
                                WertText(b.wert, b.art, 4) + "\t" + WertText(b.ideal, b.art, 4) + "\t";
      EXPECT_NE(text.find(zeile), std::string::npos) << b.name;
      si(zeile, b.wert);
    }
    si("\nU1\t", s.vorverzerrt ? s.gbw_modell_hz : s.gbw_hz);
    EXPECT_NE(text.find("\nU1\tOperationsverstärker\tGBW ≥ "), std::string::npos);
  }
  EXPECT_TRUE(Application->Errors().empty());
}

}  // namespace
}  // namespace holdeq
