// The parameter controls: each user action sets its value from its own table and redraws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programm_lauf.h"

namespace holdeq {
namespace {

TEST(Steuerung, BandEdgeItemsComputeTheirValue) {
  ProgrammLauf lauf;
  const extended nahe[9] = {0.50L, 0.45L, 0.40L, 0.35L, 0.30L, 0.25L, 0.20L, 0.15L, 0.10L};
  for (int i = 8; i >= 0; --i) {
    Form1->CB_fmax->UserSelect(i);
    // Items 6 and 8 land one unit in the last place below the nearest extended value.
    const extended erwartet = (i == 6 || i == 8) ? std::nextafter(nahe[i], 0.0L) : nahe[i];
    EXPECT_EQ(Z().fmax, erwartet) << "item " << i;
  }
}

TEST(Steuerung, TableControlsSetTheirValueAndRedraw) {
  ProgrammLauf lauf;
  const struct {
    TComboBox* TForm1::*box;
    extended* wert;
    std::vector<extended> tabelle;
  } faelle[] = {
      {&TForm1::cb_max, &Z().gmax, {2.5L, 2.0L, 1.8L, 1.6L, 1.4L, 1.2L, 1.1L, 1.05L, 1.01L}},
      {&TForm1::cb_min, &Z().gmin, {0.99L, 0.95L, 0.9L, 0.8L, 0.6L, 0.4L, 0.2L, 0.0L}},
      {&TForm1::CB_fo, &Z().fo, {1.0L, 0.5L, 0.25L}},
  };
  for (const auto& f : faelle) {
    TComboBox* box = Form1->*f.box;
    for (std::size_t i = 0; i < f.tabelle.size(); ++i) {
      const int vorher = Z().neuzeichnungen;
      box->UserSelect(static_cast<int>(i));
      EXPECT_EQ(*f.wert, f.tabelle[i]) << box->Name << " item " << i;
      EXPECT_EQ(Z().neuzeichnungen, vorher + 1) << box->Name << " item " << i;
    }
  }
  EXPECT_TRUE(Application->Errors().empty());
}

TEST(Steuerung, PickingTheSelectedItemAgainStillRedraws) {
  ProgrammLauf lauf;
  Form1->cb_max->UserSelect(1);
  Form1->cb_max->UserSelect(1);
  EXPECT_EQ(Z().neuzeichnungen, 3);
  EXPECT_EQ(Z().gmax, 2.0L);
}

TEST(Steuerung, OrderFollowsTheRadioGroup) {
  ProgrammLauf lauf;
  Form1->RG_Ordnung->UserSelect(1);
  EXPECT_EQ(Z().ordnung, 2);
  EXPECT_EQ(Z().neuzeichnungen, 2);
  Form1->RG_Ordnung->UserSelect(1);  // the button already selected: no event
  EXPECT_EQ(Z().neuzeichnungen, 2);
  Form1->RG_Ordnung->UserSelect(0);
  EXPECT_EQ(Z().ordnung, 1);
  EXPECT_EQ(Z().neuzeichnungen, 3);
}

TEST(Steuerung, ArrowKeysRedrawOncePerStep) {
  ProgrammLauf lauf;
  Form1->CB_fmax->UserStep(3);
  EXPECT_EQ(Z().neuzeichnungen, 4);
  EXPECT_EQ(Z().fmax, 0.35L);
}

TEST(Steuerung, InvertierenTogglesTheSchemeAndRedraws) {
  ProgrammLauf lauf;
  Form1->B_invertieren->UserClick();
  EXPECT_TRUE(Z().invertiert);
  EXPECT_EQ(Form1->Color, 0xFFFFFFu);
  EXPECT_EQ(Z().farbe_text, 0x000000u);
  Form1->B_invertieren->UserClick();
  EXPECT_FALSE(Z().invertiert);
  EXPECT_EQ(Form1->Color, 0x000000u);
  EXPECT_EQ(Z().neuzeichnungen, 3);
}

TEST(Steuerung, TypingIntoTheFrequencyRangeCompletesToAnItem) {
  ProgrammLauf lauf;
  const std::size_t ab = lauf.Anzahl();
  Form1->CB_fo->UserType(" 0.2");
  EXPECT_EQ(Form1->CB_fo->ItemIndex(), 2);
  EXPECT_EQ(Form1->CB_fo->Text(), " 0.250");
  EXPECT_EQ(Z().fo, 0.25L);
  EXPECT_GT(Z().neuzeichnungen, 1);
  EXPECT_EQ(lauf.trace.Lines().back(), "TEXT 50 685 font=$00FFFF00 brush=clear \"im Nutzband :  0 <= f max / f s <=\"");
  EXPECT_GT(lauf.Anzahl(), ab);
}

TEST(Steuerung, TypedTextThatBeginsNoItemChangesNothing) {
  ProgrammLauf lauf;
  const std::size_t ab = lauf.Anzahl();
  const auto koeffVorher = Z().koeff;
  Form1->CB_fo->UserType("0.3");
  EXPECT_EQ(Z().fo, 0.5L);
  EXPECT_EQ(Form1->CB_fo->ItemIndex(), 1);
  EXPECT_EQ(Z().neuzeichnungen, 1);
  EXPECT_EQ(lauf.Anzahl(), ab);
  EXPECT_EQ(Z().koeff, koeffVorher);
}

TEST(Steuerung, BeendenClosesTheWindowWithoutARedraw) {
  ProgrammLauf lauf;
  Form1->Button1->UserClick();
  EXPECT_TRUE(Form1->Closed());
  EXPECT_EQ(Z().neuzeichnungen, 1);
}

// An error inside a redraw is shown, ends that redraw where it happened, and the program runs on.
TEST(Steuerung, AnErrorInARedrawIsShownAndTheProgramRunsOn) {
  ProgrammLauf lauf;
  Z().gmin = Z().gmax = 1.0L;  // no control offers this: an empty gain range
  const std::size_t ab = lauf.Anzahl();
  Form1->B_invertieren->UserClick();
  ASSERT_EQ(Application->Errors().size(), 1u);
  const auto zeilen = lauf.ZeilenAb(ab);
  EXPECT_EQ(zeilen.front(), "REDRAW 2");
  EXPECT_EQ(zeilen.back().rfind("ERROR ", 0), 0u) << zeilen.back();
  EXPECT_EQ(zeilen.back(), "ERROR " + Application->Errors()[0]);
  EXPECT_TRUE(Z().invertiert);  // the state the failed operation left
  EXPECT_EQ(Form1->Color, 0xFFFFFFu);
  // What was drawn before the error stays: the clearing and the dotted grid up to the first label.
  EXPECT_EQ(Form1->Canvas->Pixel(100, 300), 0xFFFFFFu);

  Form1->cb_max->UserSelect(0);  // a good value again: the next redraw completes
  EXPECT_EQ(Application->Errors().size(), 1u);
  EXPECT_EQ(lauf.trace.Lines().back(), "TEXT 50 685 font=$00800000 brush=clear \"im Nutzband :  0 <= f max / f s <=\"");
}

}  // namespace
}  // namespace holdeq
