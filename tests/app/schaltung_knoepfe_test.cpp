// The two buttons of the window "Schaltung": the netlist saved where the dialog says, whole or
// not at all, and the bill of materials on the clipboard; neither acts without a valid circuit.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/schaltung_texte.h"
#include "circuit/werttext.h"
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

TEST_F(SchaltungKnoepfe, BillOfMaterialsGoesToTheClipboard) {
  for (int ordnung_index : {0, 1}) {
    Form1->RG_Ordnung->UserSelect(ordnung_index);
    w.B_stueckliste->UserClick();
    const std::string& text = Clipboard->AsText();
    const Schaltung& s = w.Ergebnis();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.rfind("Bauteil\tArt\tNormwert\tIdealwert\n", 0), 0u);
    std::size_t zeilen = 0;
    for (char z : text) zeilen += z == '\n';
    EXPECT_EQ(zeilen, 1 + s.bauteile.size() + (s.verstaerker ? 2 : 1));
    for (const Bauteil& b : s.bauteile)
      EXPECT_NE(text.find("\n" + b.name + "\t" + (b.art == 'C' ? "Kondensator" : "Widerstand") + "\t" +
                          WertText(b.wert, b.art, 4) + "\t" + WertText(b.ideal, b.art, 4) + "\n"),
                std::string::npos)
          << b.name;
    EXPECT_NE(text.find("\nU1\tOperationsverstärker\tGBW ≥ "), std::string::npos);
  }
  EXPECT_TRUE(Application->Errors().empty());
}

}  // namespace
}  // namespace holdeq
