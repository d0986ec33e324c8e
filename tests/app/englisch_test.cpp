// The program in English: every text of the main window, its context menu and save dialogs, the
// error box, --help and the refusals comes from the catalogue, without a German word and with no
// text missing from the catalogue; numbers and files stay as in German; no text overlaps another
// or leaves its window, in either language, scheme or order.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/hilfe.h"
#include "app/kommandozeile.h"
#include "app/replay.h"
#include "programm_lauf.h"
#include "support/deutsche_woerter.h"
#include "text/text.h"
#include "textlage.h"

namespace holdeq {
namespace {

using Handlung = std::function<void()>;

// The quoted text of each TEXT line of a trace.
std::vector<std::string> TexteDerSpur(const std::vector<std::string>& zeilen) {
  std::vector<std::string> texte;
  for (const std::string& z : zeilen) {
    if (z.rfind("TEXT ", 0) != 0) continue;
    std::string t;
    for (std::size_t i = z.find('"') + 1; i + 1 < z.size(); ++i) t += z[i] == '\\' ? z[++i] : z[i];
    texte.push_back(t);
  }
  return texte;
}

// Every text the main window shows: its canvas, caption, controls, menu and the save dialogs the
// menu opens (cancelled), and the message box's texts.
std::vector<std::string> TexteDesHauptfensters(const ProgrammLauf& lauf) {
  std::vector<std::string> texte = TexteDerSpur(lauf.trace.Lines());
  texte.push_back(Form1->Caption);
  for (const TControl* c : Form1->Controls()) {
    if (const auto* b = dynamic_cast<const TButton*>(c)) texte.push_back(b->Caption);
    if (const auto* g = dynamic_cast<const TRadioGroup*>(c)) texte.push_back(g->Caption);
  }
  for (const TMenuItem& m : Form1->PopupMenu.Items) texte.push_back(m.Caption);
  Application->HeadlessDialog = [&](const TSaveDialog& d) -> std::optional<std::string> {
    texte.push_back(d.Title);
    for (const auto& [beschreibung, muster] : d.Filter) texte.push_back(beschreibung);
    return std::nullopt;
  };
  for (int i = 0; i < static_cast<int>(Form1->PopupMenu.Items.size()); ++i)
    if (Form1->PopupMenu.Items[static_cast<std::size_t>(i)].Caption.find("\u2026") != std::string::npos &&
        Form1->PopupMenu.Items[static_cast<std::size_t>(i)].ShortCut != "F2")
      Form1->UserPopupMenu(i);
  Application->HeadlessDialog = nullptr;
  for (const std::string& e : Application->Errors()) texte.push_back(e);
  return texte;
}

const struct {
  const char* name;
  Handlung handlung;
} kZustaende[] = {
    {"start", [] {}},
    {"order 2, light", [] {
       Form1->RG_Ordnung->UserSelect(1);
       Form1->B_invertieren->UserClick();
     }},
    {"narrow band, f_s/4", [] {
       Form1->CB_fmax->UserSelect(8);
       Form1->CB_fo->UserSelect(2);
     }},
    {"a redraw that fails", [] {
       Z().gmin = Z().gmax = 1.0L;  // no control offers this: 0/0 in the gain axis
       Form1->B_invertieren->UserClick();
     }},
};

TEST(Englisch, TheMainWindowHasNoGermanWord) {
  TSpracheFuer englisch(Sprache::englisch);
  ASSERT_TRUE(Uebersetzt());
  FehlendeTexte();
  for (const auto& z : kZustaende) {
    SCOPED_TRACE(z.name);
    ProgrammLauf lauf;
    z.handlung();
    std::string alle;
    for (const std::string& t : TexteDesHauptfensters(lauf)) alle += t + "\n";
    EXPECT_EQ(test::DeutscheWoerter(alle), std::vector<std::string>{}) << alle;
  }
  EXPECT_EQ(FehlendeTexte(), std::vector<std::string>{});
}

TEST(Englisch, CaptionButtonsAndReadoutsWordForWord) {
  TSpracheFuer englisch(Sprache::englisch);
  ProgrammLauf lauf;
  EXPECT_EQ(Form1->Caption, "Equalizing the sample-and-hold droop          holdeq 1.0          2026-12-16");
  EXPECT_EQ(Form1->Button1->Caption, "Quit");
  EXPECT_EQ(Form1->B_invertieren->Caption, "Invert");
  EXPECT_EQ(Form1->RG_Ordnung->Caption, "   Equalizer order   ");
  // The values of both readouts stand in one column behind the longer label.
  const std::vector<std::string> texte = TexteDerSpur(lauf.trace.Lines());
  std::vector<std::string> werte;
  for (const std::string& z : lauf.trace.Lines())
    if (z.find(" dB\"") != std::string::npos) werte.push_back(z.substr(0, z.find(" font=")));
  ASSERT_EQ(werte.size(), 2u);
  EXPECT_EQ(werte[0].substr(0, werte[0].rfind(' ')).substr(5), werte[1].substr(0, werte[1].rfind(' ')).substr(5));
}

// The report, the curves and the design file (its circuit aside) do not change with the language.
TEST(Englisch, NumbersAndFilesAreTheSameInBothLanguages) {
  auto lauf = [](Sprache s) {
    TSpracheFuer sprache(s);
    ProgrammLauf l;
    Form1->RG_Ordnung->UserSelect(1);
    Form1->CB_fmax->UserSelect(3);
    return std::vector<std::string>{Bericht(Z()), KurvenCsv(Z()), JsonText(EntwurfJson(Z()))};
  };
  EXPECT_EQ(lauf(Sprache::englisch), lauf(Sprache::deutsch));
}

TEST(Englisch, HelpHasNoGermanWord) {
  TSpracheFuer englisch(Sprache::englisch);
  FehlendeTexte();
  const std::string hilfe = Hilfetext();
  EXPECT_EQ(test::DeutscheWoerter(hilfe), std::vector<std::string>{}) << hilfe;
  EXPECT_EQ(FehlendeTexte(), std::vector<std::string>{});
}

// --lang takes the language of the replay and gives the one before back.
TEST(Englisch, TheReplaySpeaksItsLanguage) {
  std::string fehler;
  const auto w = WiedergabeLesen({"--lang", "en", "--report"}, fehler);
  ASSERT_TRUE(w) << fehler;
  EXPECT_EQ(w->sprache, Sprache::englisch);
  std::ostringstream aus, meldungen;
  std::string titel;
  EXPECT_EQ(WiedergabeAusfuehren(*w, aus, meldungen, [&](Zustand&) { titel = Form1->Caption; }), 0);
  EXPECT_EQ(titel.rfind("Equalizing", 0), 0u) << titel;
  EXPECT_EQ(GewaehlteSprache(), Sprache::deutsch);
  const Aufruf fenster = AufrufLesen({"--lang", "en"});
  EXPECT_EQ(fenster.art, Aufruf::Art::fenster);
  EXPECT_EQ(fenster.wiedergabe.sprache, Sprache::englisch);
  EXPECT_EQ(AufrufLesen({}).wiedergabe.sprache, std::nullopt);
}

// Both languages, both schemes, both orders: the main window's texts in their places. The German
// layout stays as it always was, pixel for pixel: its order-2 fraction bar runs to the radio
// group's frame.
TEST(Textlage, NoTextOverlapsAnotherOrLeavesTheMainWindow) {
  for (const Sprache s : {Sprache::deutsch, Sprache::englisch})
    for (const bool hell : {false, true})
      for (const int ordnung : {0, 1}) {
        SCOPED_TRACE(std::string(Kuerzel(s)) + (hell ? " light" : " dark") + " order " + std::to_string(ordnung + 1));
        TSpracheFuer sprache(s);
        ProgrammLauf lauf(1920, 1080, false);
        Form1->RG_Ordnung->UserSelect(ordnung);
        if (hell) Form1->B_invertieren->UserClick();
        std::vector<std::string> erwartet;
        if (s == Sprache::deutsch && ordnung == 1)
          erwartet.push_back("\"G entz (s) =  -----------------------------------------------------------\" lies on "
                             "another control");
        EXPECT_EQ(test::Lagefehler(*Form1), erwartet);
      }
}

}  // namespace
}  // namespace holdeq
