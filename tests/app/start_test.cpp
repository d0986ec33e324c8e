// Start-up: FormCreate's steps, the window as designed, and the state the user first sees.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "programm_lauf.h"

namespace holdeq {
namespace {

// Starts the program without a real screen and compares window, controls, drawing trace and state
// with the values expected right after start. Except in the last test, a ProgrammLauf does the
// start-up; it must be constructed first, since Form1, Z() and Application are read only
// afterwards. The centring test repeats this for several screen sizes, each held in one record of
// screen size and expected position. The last test creates the form directly instead, which shows
// the values before FormCreate has changed them.
struct Zentrierung {
  int breite, hoehe, left, top;
};

// Carries no state of its own: the screen size has to be known when the program starts, so the
// test body creates the run from its parameter.
class Zentrieren : public ::testing::TestWithParam<Zentrierung> {};

TEST_P(Zentrieren, WindowIsCentredOnTheScreen) {
  const auto z = GetParam();
  ProgrammLauf lauf(z.breite, z.hoehe);
  // Left is (screen width - 1023) / 2: for 1920 this is 897 / 2, giving 448.
  EXPECT_EQ(Form1->Left, z.left);
  // The expected tops follow (screen height - 768) / 2, with 28 more than the window's Height:
  // 1080 gives 312 / 2 = 156.
  EXPECT_EQ(Form1->Top, z.top);
  // The size stays the same on each screen, even on 800x600, where the window does not fit and its
  // position becomes negative.
  EXPECT_EQ(Form1->Width, 1023);
  EXPECT_EQ(Form1->Height, 740);
}

// The small screens fix the rounding of negative halves: 1022 gives -1 / 2 = 0 and 1020 gives -3 /
// 2 = -1, where rounding down would give -1 and -2.
INSTANTIATE_TEST_SUITE_P(Bildschirme, Zentrieren,
                         ::testing::Values(Zentrierung{1920, 1080, 448, 156}, Zentrierung{1280, 1024, 128, 128},
                                           Zentrierung{1366, 768, 171, 0}, Zentrierung{1024, 768, 0, 0},
                                           Zentrierung{800, 600, -111, -84},  // halved toward zero
                                           Zentrierung{1022, 767, 0, 0}, Zentrierung{1020, 765, -1, -1}),
                         [](const auto& fall) {
                           // Names the cases like 1920x1080; GoogleTest accepts only letters,
                           // digits and underscores here, and the names must be unique.
                           return std::to_string(fall.param.breite) + "x" + std::to_string(fall.param.hoehe);
                         });

TEST(Start, StateAndControlsAfterStartUp) {
  ProgrammLauf lauf;
  EXPECT_EQ(Z().fmax, 0.5L);
  EXPECT_EQ(Z().fo, 0.5L);
  EXPECT_EQ(Z().gmax, 2.0L);
  EXPECT_EQ(Z().gmin, 0.0L);
  // The order counts from 1 while the radio group's index counts from 0, so order 1 goes with
  // ItemIndex 0 below.
  EXPECT_EQ(Z().ordnung, 1);
  EXPECT_FALSE(Z().invertiert);
  // Calculated in the same extended precision, as the comparison is exact; a double 0.0005 could
  // differ in the last bits.
  EXPECT_EQ(Z().df, 0.5L / 1000.0L);
  EXPECT_EQ(Form1->CB_fmax->Text(), "  0.50");
  EXPECT_EQ(Form1->RG_Ordnung->ItemIndex(), 0);
  EXPECT_EQ(Form1->cb_max->Text(), " 2.000");
  EXPECT_EQ(Form1->cb_min->Text(), " 0.000");
  EXPECT_EQ(Form1->CB_fo->ItemIndex(), 1);
  EXPECT_EQ(Form1->CB_fo->Text(), " 0.500");
  EXPECT_EQ(Z().x0, 70);
  EXPECT_EQ(Z().xb, 880);
  EXPECT_EQ(Z().xt, 1000);
  EXPECT_EQ(Z().y0, 40);
  EXPECT_EQ(Z().yh, 570);
  EXPECT_EQ(Z().yu, 610);
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Application->Errors().empty());
  // Filling the controls during start-up must not trigger redraws of its own: the count is exactly
  // one.
  EXPECT_EQ(Z().neuzeichnungen, 1);
}

TEST(Start, TheDarkSchemeIsAppliedBeforeTheWindowIsShownAndTheFirstRedrawCompletes) {
  ProgrammLauf lauf;
  const auto& z = lauf.trace.Lines();
  // Guards the fixed indices below.
  ASSERT_GE(z.size(), 4u);
  // The black fill comes before the repaint and the first redraw, so no light background is drawn
  // first.
  EXPECT_EQ(z[0], "RECT 0 0 1024 760 pen=$00000000,solid,1 brush=$00000000");
  EXPECT_EQ(z[1], "REPAINT $00000000");
  EXPECT_EQ(z[2], "REDRAW 1");
  // The last text the redraw puts out; finding it at the end of the trace shows that the drawing
  // ran through.
  EXPECT_EQ(z.back(), "TEXT 50 685 font=$00FFFF00 brush=clear \"im Nutzband :  0 <= f max / f s <=\"");
  EXPECT_EQ(Form1->Color, 0x000000u);
}

TEST(Start, TheWindowAsDesigned) {
  ProgrammLauf lauf;
  const struct {
    const char* name;
    int left, top, width, height, tab;
  } erwartet[] = {
      {"CB_fmax", 220, 683, 57, 21, 0}, {"Button1", 920, 675, 75, 25, 1}, {"RG_Ordnung", 680, 664, 121, 41, 2},
      {"B_invertieren", 824, 675, 75, 25, 3}, {"cb_max", 7, 30, 57, 21, 4}, {"cb_min", 7, 598, 57, 21, 5},
      {"CB_fo", 918, 616, 50, 21, 6},
  };
  const auto& controls = Form1->Controls();
  // Stops the test on a different number of controls, since the loop indexes both lists up to 7.
  ASSERT_EQ(controls.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const TControl& c = *controls[i];
    SCOPED_TRACE(erwartet[i].name);
    EXPECT_EQ(c.Name, erwartet[i].name);
    EXPECT_EQ(c.Left, erwartet[i].left);
    EXPECT_EQ(c.Top, erwartet[i].top);
    EXPECT_EQ(c.Width, erwartet[i].width);
    EXPECT_EQ(c.Height, erwartet[i].height);
    // The table is in the order of creation, which is also the tab order: the control at index i
    // has tab position i.
    EXPECT_EQ(c.TabOrder, erwartet[i].tab);
  }
  EXPECT_EQ(Form1->ActiveControl, Form1->CB_fmax);

  // The leading blanks belong to the entries and are compared too; they pad the texts to six
  // characters.
  EXPECT_EQ(Form1->CB_fmax->Items, (std::vector<std::string>{"  0.50", "  0.45", "  0.40", "  0.35", "  0.30",
                                                             "  0.25", "  0.20", "  0.15", "  0.10"}));
  EXPECT_EQ(Form1->cb_max->Items, (std::vector<std::string>{" 2.500", " 2.000", " 1.800", " 1.600", " 1.400",
                                                            " 1.200", " 1.100", " 1.050", " 1.010"}));
  EXPECT_EQ(Form1->cb_min->Items, (std::vector<std::string>{" 0.990", " 0.950", " 0.900", " 0.800", " 0.600",
                                                            " 0.400", " 0.200", " 0.000"}));
  EXPECT_EQ(Form1->CB_fo->Items, (std::vector<std::string>{" 1.000", " 0.500", " 0.250"}));
  EXPECT_EQ(Form1->RG_Ordnung->Items, (std::vector<std::string>{" n = 1", " n = 2"}));
  EXPECT_EQ(Form1->RG_Ordnung->Caption, "   Entzerrer-Ordnung   ");
  EXPECT_EQ(Form1->RG_Ordnung->Columns, 2);
  EXPECT_EQ(Form1->Button1->Caption, "Beenden");
  EXPECT_EQ(Form1->B_invertieren->Caption, "Invertieren");

  // Only CB_fo accepts typed text; the other three boxes allow nothing but a choice from their
  // list.
  EXPECT_EQ(Form1->CB_fo->Style, TComboBoxStyle::csDropDown);
  for (TComboBox* b : {Form1->CB_fmax, Form1->cb_max, Form1->cb_min})
    EXPECT_EQ(b->Style, TComboBoxStyle::csDropDownList) << b->Name;
  EXPECT_EQ(Form1->CB_fmax->DropDownCount, 10);
  // One row fewer than the nine entries of this box, so its list has to scroll.
  EXPECT_EQ(Form1->cb_max->DropDownCount, 8);
  EXPECT_EQ(Form1->cb_min->DropDownCount, 10);
  EXPECT_EQ(Form1->CB_fo->DropDownCount, 8);
}

TEST(Start, CaptionIsTitleVersionAndDateSetApartByRunsOfBlanks) {
  ProgrammLauf lauf;
  // The whole caption must match, with at least two blanks on either side of the name and version.
  // Of the date only the form is checked, two digits, two digits and four, so the test does not
  // depend on the day.
  EXPECT_TRUE(std::regex_match(Form1->Caption, std::regex(R"(\S.*\S {2,}holdeq \d+\.\d+ {2,}\d\d\.\d\d\.\d{4})")))
      << Form1->Caption;
}

TEST(Start, TheDesignedWindowBeforeFormCreate) {
  // No ProgrammLauf here, so the test itself calls Initialize before the form is built and Finish
  // at the end.
  Application->Initialize(TBackendKind::Headless);
  TForm1 entwurf;  // not through CreateForm: nothing runs
  EXPECT_EQ(entwurf.Color, 0xFFFFFFu);
  // Position as designed; after start-up the same box is at 7, 30, as the table in
  // TheWindowAsDesigned has it.
  EXPECT_EQ(entwurf.cb_max->Left, 5);
  EXPECT_EQ(entwurf.cb_max->Top, 96);
  EXPECT_EQ(entwurf.cb_min->Left, 5);
  EXPECT_EQ(entwurf.cb_min->Top, 504);
  // The box shows a text although no entry is selected; after start-up the index is 1 with the
  // same text.
  EXPECT_EQ(entwurf.CB_fo->ItemIndex(), -1);
  EXPECT_EQ(entwurf.CB_fo->Text(), " 0.500");
  for (TComboBox* b : {entwurf.CB_fmax, entwurf.cb_max, entwurf.cb_min, entwurf.CB_fo})
    EXPECT_EQ(b->Color, 0xFFFFFFu) << b->Name;
  EXPECT_TRUE(entwurf.zustand == Zustand{});  // the state at program start
  Application->Finish();
}

}  // namespace
}  // namespace holdeq
