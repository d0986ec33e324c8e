// The whole redraw through the program: order of the stages, the canvas state handed from one to
// the next, the step carried from one redraw to the next, the two schemes, and golden pictures.
#include "app/neuzeichnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/programm_lauf.h"
#include "design/entwurf.h"
#include "support/golden.h"

namespace holdeq {
namespace {

// Index of the first line at or after `ab` that begins with `anfang`; fails when there is none.
std::size_t Suchen(const std::vector<std::string>& z, const std::string& anfang, std::size_t ab = 0) {
  for (std::size_t i = ab; i < z.size(); ++i)
    if (z[i].rfind(anfang, 0) == 0) return i;
  ADD_FAILURE() << "no line begins with " << anfang;
  return z.size();
}

// A line of a curve: 3 pixels wide, solid, in the colour given as "$00BBGGRR".
bool KurvenLinie(const std::string& z, const std::string& farbe) {
  const std::string ende = " pen=" + farbe + ",solid,3";
  return z.rfind("LINE ", 0) == 0 && z.size() > ende.size() && z.compare(z.size() - ende.size(), ende.size(), ende) == 0;
}

TEST(Neuzeichnen, StagesRunInOrderAndHandTheCanvasStateOn) {
  ProgrammLauf lauf;
  const std::size_t ab = lauf.Anzahl();
  Form1->CB_fo->UserSelect(0);  // fo 1.0: the shading is visible
  const auto z = lauf.ZeilenAb(ab);
  ASSERT_GT(z.size(), 10u);
  EXPECT_EQ(z[0], "REDRAW 2");
  // Colours: the previous redraw's black 1-pixel pen outlines the scheme's rectangle.
  EXPECT_EQ(z[1], "RECT 0 0 1024 760 pen=$00000000,solid,1 brush=$00000000");
  EXPECT_EQ(z[2], "REPAINT $00000000");
  EXPECT_EQ(z[3], "RECT 0 0 1023 750 pen=$00000000,solid,1 brush=$00000000");
  EXPECT_EQ(z[4], "RECT 510 40 950 610 pen=$00383838,solid,1 brush=$00383838");
  EXPECT_EQ(z[5], "LINE 70 615 70 40 pen=$00C0C0C0,dotted,1");

  const std::size_t halteLegende = Suchen(z, "TEXT 80 15 font=$0000FF00 brush=clear");
  const std::size_t entzLegende = Suchen(z, "TEXT 360 15 font=$0000FFFF brush=clear");
  const std::size_t panel = Suchen(z, "TEXT 390 645 font=$0000FFFF brush=clear \"Auf");
  const std::size_t gesLegende = Suchen(z, "TEXT 600 15 font=$00FFFF00 brush=clear");
  const std::size_t anzeige = Suchen(z, "TEXT 50 645 font=$0000FF00 brush=clear");
  EXPECT_EQ(z[halteLegende - 1], "LINE 70 10 76 16 pen=$00FFFFFF,solid,1");  // the frame ends with the arrow
  EXPECT_LT(halteLegende, entzLegende);
  EXPECT_LT(entzLegende, panel);
  EXPECT_LT(panel, gesLegende);
  EXPECT_LT(gesLegende, anzeige);
  // Between the legends only the curves: 3-pixel lines in the curve's colour.
  for (std::size_t i = halteLegende + 2; i < entzLegende; ++i) EXPECT_TRUE(KurvenLinie(z[i], "$0000FF00")) << z[i];
  for (std::size_t i = entzLegende + 2; i < panel; ++i) EXPECT_TRUE(KurvenLinie(z[i], "$0000FFFF")) << z[i];
  for (std::size_t i = gesLegende + 2; i < anzeige; ++i) EXPECT_TRUE(KurvenLinie(z[i], "$00FFFF00")) << z[i];
  // The panel writes in the colour the equalizer legend left.
  for (std::size_t i = panel; i < panel + 4; ++i) EXPECT_NE(z[i].find("font=$0000FFFF brush=clear"), std::string::npos);
  EXPECT_EQ(z.size(), anzeige + 3);
  EXPECT_EQ(z.back(), "TEXT 50 685 font=$00FFFF00 brush=clear \"im Nutzband :  0 <= f max / f s <=\"");
  EXPECT_EQ(Form1->Canvas->Pen.Color, 0x000000u);
  EXPECT_EQ(Form1->Canvas->Pen.Width, 1);
  EXPECT_EQ(Form1->Canvas->Brush.Style, TBrushStyle::bsClear);
}

// The design that a redraw makes with the given order, band edge and step (no window involved).
Entwurf EntwurfMit(byte o, extended f, extended schritt) { return Entwerfen({o, {f, schritt}}); }

TEST(Neuzeichnen, EachDesignUsesTheStepThePreviousRedrawLeft) {
  const Entwurf grob = EntwurfMit(1, 0.5L, 0.005L);
  const Entwurf halb = EntwurfMit(1, 0.5L, 0.0005L);
  const Entwurf viertel = EntwurfMit(1, 0.5L, 0.00025L);
  ASSERT_NE(grob.koeff, halb.koeff);
  ASSERT_NE(halb.koeff, viertel.koeff);

  ProgrammLauf lauf;  // the first redraw designs with the initial 0.005
  EXPECT_EQ(Z().koeff, grob.koeff);
  EXPECT_EQ(Z().restwert, grob.restwert);
  EXPECT_EQ(Z().df, 0.5L / 1000.0L);

  Form1->CB_fo->UserSelect(2);  // still designs with the step of fo 0.5
  EXPECT_EQ(Z().koeff, halb.koeff);
  EXPECT_EQ(Z().restwert, halb.restwert);
  EXPECT_EQ(Z().df, 0.25L / 1000.0L);

  Form1->B_invertieren->UserClick();  // only the scheme changes, yet the design now uses fo 0.25's step
  EXPECT_EQ(Z().koeff, viertel.koeff);
  EXPECT_EQ(Z().restwert, viertel.restwert);
}

struct Schema {
  bool hell;
  TColor fenster, text, gitter, sh, entz, ges, band;
};

class Schemata : public ::testing::TestWithParam<Schema> {};

TEST_P(Schemata, EveryRoleDrawsInTheSchemesColour) {
  const Schema s = GetParam();
  ProgrammLauf lauf;
  Form1->CB_fo->UserSelect(0);
  const TColor knopfFarbe = Form1->Button1->Color, knopfText = Form1->Button1->Font.Color;
  if (s.hell) Form1->B_invertieren->UserClick();
  const auto z = lauf.ZeilenAb(Suchen(lauf.trace.Lines(), "REDRAW " + std::to_string(Z().neuzeichnungen)));
  const std::string f = ColorText(s.fenster);
  EXPECT_EQ(z[2], "REPAINT " + f);
  EXPECT_EQ(z[3], "RECT 0 0 1023 750 pen=" + f + ",solid,1 brush=" + f);
  EXPECT_EQ(z[4], "RECT 510 40 950 610 pen=" + ColorText(s.band) + ",solid,1 brush=" + ColorText(s.band));
  EXPECT_EQ(z[5], "LINE 70 615 70 40 pen=" + ColorText(s.gitter) + ",dotted,1");
  Suchen(z, "TEXT 60 620 font=" + ColorText(s.text) + " brush=clear \"0.000\"");
  Suchen(z, "LINE 65 610 1000 610 pen=" + ColorText(s.text) + ",solid,1");
  Suchen(z, "TEXT 80 15 font=" + ColorText(s.sh));
  Suchen(z, "TEXT 360 15 font=" + ColorText(s.entz));
  Suchen(z, "TEXT 390 645 font=" + ColorText(s.entz));
  Suchen(z, "TEXT 600 15 font=" + ColorText(s.ges));
  Suchen(z, "TEXT 50 645 font=" + ColorText(s.sh));
  Suchen(z, "TEXT 50 665 font=" + ColorText(s.ges));
  EXPECT_EQ(Form1->Color, s.fenster);
  for (TControl* c : std::vector<TControl*>{Form1->RG_Ordnung, Form1->CB_fmax, Form1->cb_max, Form1->cb_min, Form1->CB_fo}) {
    EXPECT_EQ(c->Color, s.fenster) << c->Name;
    EXPECT_EQ(c->Font.Color, s.text) << c->Name;
  }
  for (TControl* c : std::vector<TControl*>{Form1->Button1, Form1->B_invertieren}) {
    EXPECT_EQ(c->Color, knopfFarbe) << c->Name;
    EXPECT_EQ(c->Font.Color, knopfText) << c->Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DunkelUndHell, Schemata,
    ::testing::Values(Schema{false, 0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x383838},
                      Schema{true, 0xFFFFFF, 0x000000, 0x808080, 0x008000, 0x0000FF, 0x800000, 0xE0E0E0}),
    [](const auto& fall) { return std::string(fall.param.hell ? "Hell" : "Dunkel"); });

TEST(Neuzeichnen, InvertingTwiceRestoresTheFirstPicture) {
  ProgrammLauf lauf;
  Form1->B_invertieren->UserClick();  // from here on the design uses the same step
  const std::vector<TColor> dunkel = Form1->Canvas->Pixels();
  Form1->B_invertieren->UserClick();
  EXPECT_NE(Form1->Canvas->Pixels(), dunkel);
  Form1->B_invertieren->UserClick();
  EXPECT_EQ(Form1->Canvas->Pixels(), dunkel);
}

// Golden pictures of the chart (the canvas; the controls are drawn by the window layer).
struct Bild {
  const char* name;
  std::vector<std::pair<TComboBox* TForm1::*, int>> auswahl;
  int ordnung;  // item of RG_Ordnung
  bool hell;
};

class Golden : public ::testing::TestWithParam<Bild> {};

TEST_P(Golden, ChartLooksAsRecorded) {
  const Bild b = GetParam();
  ProgrammLauf lauf;
  for (const auto& [box, index] : b.auswahl) (Form1->*box)->UserSelect(index);
  Form1->RG_Ordnung->UserSelect(b.ordnung);
  if (b.hell) Form1->B_invertieren->UserClick();
  ASSERT_TRUE(Application->Errors().empty());
  EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, b.name, Form1->Canvas->Width(), Form1->Canvas->Height(), Form1->Canvas->Pixels()));
}

INSTANTIATE_TEST_SUITE_P(
    Bilder, Golden,
    ::testing::Values(Bild{"start_dunkel", {}, 0, false},
                      Bild{"band_hell", {{&TForm1::CB_fo, 0}, {&TForm1::CB_fmax, 4}}, 0, true},
                      // Narrow gain range: the curves leave the plot and come back.
                      Bild{"eng_ordnung2", {{&TForm1::CB_fo, 2}, {&TForm1::cb_max, 8}, {&TForm1::cb_min, 0}}, 1, false},
                      // The equalizer curve leaves through the top edge and comes back.
                      Bild{"wiedereintritt_ordnung2", {{&TForm1::CB_fo, 0}, {&TForm1::cb_max, 4}, {&TForm1::cb_min, 4}}, 1, false},
                      Bild{"weit_ordnung2_hell", {{&TForm1::cb_max, 0}, {&TForm1::CB_fmax, 8}}, 1, true}),
    [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace
}  // namespace holdeq
