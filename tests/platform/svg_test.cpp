// The SVG writer against the canvas: rendered by rsvg-convert, its lines and rectangles set the
// pixels the canvas sets; text keeps every character and the canvas's glyph positions; the
// form's recording holds what its canvas shows.
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/forms.h"
#include "platform/svg.h"
#include "platform/utf8.h"
#include "support/privater_ordner.h"
#include "support/testfenster.h"
#include "support/svg_pruefung.h"

namespace holdeq {
namespace {

constexpr TColor kGrund = 0x203040, kRot = 0x0000FF, kGruen = 0x00FF00, kBlau = 0xFF0000;
constexpr int kBreite = 140, kHoehe = 90;

// A canvas that records, cleared to kGrund; kBreite × kHoehe units at `massstab`.
struct Leinwand {
  explicit Leinwand(double massstab = 1.0) : c(kBreite, kHoehe, massstab), b(c.Width()), h(c.Height()) {
    c.SetRecorder(&zeichnung);
    c.Fill(kGrund);
  }
  void Linie(int x1, int y1, int x2, int y2, TColor farbe, int breite = 1, TPenStyle stil = TPenStyle::psSolid) {
    c.Pen = TPen{farbe, stil, breite};
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }
  // The SVG of the recording, written, checked for well-formedness and rendered.
  std::vector<TColor> Gerendert(const std::string& name) {
    const std::string datei = test::PrivaterOrdner() + "/" + name + ".svg";
    WriteSvg(datei, b, h, zeichnung);
    EXPECT_EQ(test::XmlFehler(datei), "");
    std::vector<TColor> pixel = test::SvgGerendert(datei, b, h);
    EXPECT_EQ(pixel.size(), c.Pixels().size()) << "rsvg-convert";
    return pixel;
  }
  TCanvas c;
  const int b, h;  // pixels
  TDrawing zeichnung;
};

std::string Lage(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Lines along the axes and rectangles: edges on pixel boundaries, so the rendering is exact; at
// scale 2 too, with even pen widths and longer dots.
TEST(Svg, AxisAlignedLinesAndRectanglesSetExactlyTheCanvasPixels) {
 for (const double massstab : {1.0, 2.0}) {
  SCOPED_TRACE(massstab);
  Leinwand l(massstab);
  l.Linie(5, 5, 40, 5, kRot);           // to the right, end pixel left out
  l.Linie(40, 8, 5, 8, kGruen);         // to the left
  l.Linie(3, 10, 3, 40, kBlau);         // down
  l.Linie(6, 40, 6, 12, kRot);          // up
  l.Linie(10, 14, 40, 14, kGruen, 3);   // 3-pixel pen: the stamp reaches one pixel around
  l.Linie(12, 40, 12, 20, kBlau, 3);
  l.Linie(50, 5, 90, 5, kRot, 1, TPenStyle::psDot);   // dotted, even length
  l.Linie(91, 8, 50, 8, kRot, 1, TPenStyle::psDot);   // dotted, odd length, to the left
  l.Linie(95, 5, 95, 40, kGruen, 1, TPenStyle::psDot);
  l.Linie(98, 41, 98, 4, kGruen, 1, TPenStyle::psDot);
  l.Linie(20, 30, 21, 30, kRot);        // a single pixel
  l.Linie(22, 30, 22, 30, kBlau, 3);    // zero length: nothing
  // Far beyond the canvas, as a curve sample may lie: only the visible part, dots in step.
  l.Linie(INT_MIN, 44, INT_MAX, 44, kRot);
  l.Linie(-1000001, 47, 2000000, 47, kGruen, 1, TPenStyle::psDot);
  l.Linie(136, INT_MIN + 7, 136, INT_MAX - 3, kBlau, 3);
  l.c.Brush = TBrush{kGruen, TBrushStyle::bsSolid};
  l.c.Pen = TPen{kRot, TPenStyle::psSolid, 1};
  l.c.Rectangle(20, 50, 60, 70);        // filled, outlined
  l.c.Pen.Width = 3;
  l.c.Brush.Style = TBrushStyle::bsClear;
  l.c.Rectangle(70, 50, 100, 80);       // outline only, 3 pixels
  l.c.Pen = TPen{kBlau, TPenStyle::psDot, 1};
  l.c.Rectangle(105, 50, 130, 75);      // dotted outline, each side from its own start
  l.c.Pen = TPen{kBlau, TPenStyle::psSolid, 1};
  l.c.Rectangle(110, 78, 111, 88);      // one pixel wide
  l.c.Rectangle(5, 60, 5, 80);          // empty: nothing
  l.c.Brush = TBrush{kRot, TBrushStyle::bsSolid};
  l.c.Rectangle(-50, 82, 15, 200);      // beyond the edges
  const std::vector<TColor> svg = l.Gerendert("achsen");
  ASSERT_FALSE(svg.empty());
  int anders = 0;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.b; ++x) {
      const TColor soll = l.c.Pixel(x, y), ist = svg[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.b) + x];
      if (test::Kanalabstand(soll, ist) > 2 && anders++ < 10)
        ADD_FAILURE() << Lage(x, y) << ": Leinwand " << ColorText(soll) << ", SVG " << ColorText(ist);
    }
  EXPECT_EQ(anders, 0);
 }
}

// Slanted lines are antialiased in the SVG: they must lie where the canvas's pixels lie, every
// drawn pixel of one within a pixel of a drawn pixel of the other.
TEST(Svg, SlantedLinesLieOnTheCanvasPixels) {
 for (const double massstab : {1.0, 2.0}) {
  SCOPED_TRACE(massstab);
  Leinwand l(massstab);
  l.Linie(5, 5, 60, 20, kRot);
  l.Linie(60, 80, 10, 30, kGruen);
  l.Linie(70, 5, 75, 85, kBlau, 3);
  l.Linie(130, 10, 90, 50, kRot, 3);
  l.Linie(90, 85, 135, 60, kGruen, 1, TPenStyle::psDot);
  // A curve: joined strokes, as the chart draws it.
  l.c.Pen = TPen{kBlau, TPenStyle::psSolid, 3};
  l.c.MoveTo(10, 85);
  for (int x = 12; x <= 60; x += 2) l.c.LineTo(x, 85 - (x - 10) * (x - 10) / 60);
  const std::vector<TColor> svg = l.Gerendert("schraeg");
  ASSERT_FALSE(svg.empty());
  auto gezeichnet = [&](const std::vector<TColor>& p, int x, int y) {
    return x >= 0 && y >= 0 && x < l.b && y < l.h &&
           test::Kanalabstand(p[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.b) + x], kGrund) > 64;
  };
  auto nahebei = [&](const std::vector<TColor>& p, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (gezeichnet(p, x + dx, y + dy)) return true;
    return false;
  };
  int fehlt = 0, zuviel = 0;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.b; ++x) {
      if (gezeichnet(l.c.Pixels(), x, y) && !nahebei(svg, x, y) && fehlt++ < 5)
        ADD_FAILURE() << "im SVG fehlt " << Lage(x, y);
      if (gezeichnet(svg, x, y) && !nahebei(l.c.Pixels(), x, y) && zuviel++ < 5)
        ADD_FAILURE() << "im SVG zu viel " << Lage(x, y);
    }
  EXPECT_EQ(fehlt + zuviel, 0);
 }
}

// Every character stays, escaped where XML needs it, at the canvas's own pen position.
TEST(Svg, TextKeepsEveryCharacterAtTheCanvasPositions) {
  Leinwand l;
  const std::string text = "a & b < c > \"d\" 'e'  zwei  \xC3\xA4\xC2\xB7\x01\xFF|";
  l.c.Font.Color = kGruen;
  l.c.Brush = TBrush{kBlau, TBrushStyle::bsSolid};
  l.c.TextOut(7, 20, text);
  const std::string datei = test::PrivaterOrdner() + "/text.svg";
  WriteSvg(datei, kBreite, kHoehe, l.zeichnung);
  EXPECT_EQ(test::XmlFehler(datei), "");
  const std::string svg = SvgText(kBreite, kHoehe, l.zeichnung);
  EXPECT_NE(svg.find("xml:space=\"preserve\""), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<text x=\"([^\"]*)\" y=\"([0-9]+)\"[^>]*>([^<]*)</text>")));
  TWindowFont& font = TWindowFont::Get();
  EXPECT_EQ(m[2], std::to_string(20 + font.Ascender()));
  EXPECT_EQ(m[3], "a &amp; b &lt; c &gt; &quot;d&quot; &apos;e&apos;  zwei  \xC3\xA4\xC2\xB7\xEF\xBF\xBD\xEF\xBF\xBD|");
  std::string soll;
  int x = 7;
  for (char32_t c : DecodeUtf8(text)) {
    soll += (soll.empty() ? "" : " ") + std::to_string(x);
    x += font.Glyph(c).Advance;
  }
  EXPECT_EQ(m[1], soll);
  // The brush's box first, as wide as the canvas's text (which runs past the right edge).
  ASSERT_GT(l.c.TextWidth(text), kBreite - 7);
  EXPECT_NE(svg.find("<rect x=\"7\" y=\"20\" width=\"" + std::to_string(kBreite - 7) + "\" height=\"" +
                     std::to_string(font.LineHeight()) + "\" fill=\"#0000ff\"/>\n<text "),
            std::string::npos);
}

// At scale 2 a text is set in the 22-pixel face: its size on the element, its glyphs' advances and
// ascender from that face; the document keeps the window font's 11 pixels.
TEST(Svg, TextAtScaleTwoCarriesItsPixelSize) {
  Leinwand l(2.0);
  l.c.TextOut(7, 20, "Ab");
  const std::string svg = SvgText(l.b, l.h, l.zeichnung);
  TWindowFont& font = TWindowFont::Get(22);
  const std::string soll = "<text x=\"14 " + std::to_string(14 + font.Glyph('A').Advance) + "\" y=\"" +
                           std::to_string(40 + font.Ascender()) + "\" fill=\"#000000\" font-size=\"22\" ";
  EXPECT_NE(svg.find(soll), std::string::npos) << svg;
  EXPECT_NE(svg.find("sans-serif\" font-size=\"11\">"), std::string::npos);
}

// The form records from its canvas what has been drawn since the last erase, and the controls'
// drawings after it; the text trace is the same as without the recording.
TEST(Svg, TheFormKeepsTheCallsSinceItsLastErase) {
  Application->Initialize(TBackendKind::Headless);
  TForm* form = nullptr;
  Application->CreateForm(form, test::kFensterBreite, test::kFensterHoehe);
  TTrace trace;
  form->Canvas->SetTrace(&trace);
  form->Canvas->MoveTo(1, 1);
  form->Canvas->LineTo(50, 1);
  form->Color = 0x112233;
  form->Repaint();
  form->Canvas->Pen = TPen{kRot, TPenStyle::psDot, 3};
  form->Canvas->MoveTo(5, 6);
  form->Canvas->LineTo(70, 8);
  auto* knopf = new TButton(form);
  knopf->Caption = "Knopf";
  knopf->Left = 10, knopf->Top = 20, knopf->Width = 60, knopf->Height = 25;
  auto* feld = new TComboBox(form);
  feld->SetText("ein viel zu langer Text");
  feld->Left = 100, feld->Top = 20, feld->Width = 50, feld->Height = 21;

  const TDrawing zeichnung = form->ClientDrawing();
  const auto& z = zeichnung.Calls();
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(z[0].Kind, TDrawCall::TKind::Fill);
  EXPECT_EQ(z[0].Brush.Color, 0x112233u);
  EXPECT_EQ(z[1].Kind, TDrawCall::TKind::Line);
  EXPECT_EQ((std::vector<long long>{z[1].X1, z[1].Y1, z[1].X2, z[1].Y2}), (std::vector<long long>{5, 6, 70, 8}));
  EXPECT_EQ(z[1].Pen.Color, kRot);
  EXPECT_EQ(z[1].Pen.Style, TPenStyle::psDot);
  EXPECT_EQ(z[1].Pen.Width, 3);
  EXPECT_EQ(z[2].Kind, TDrawCall::TKind::Rectangle);  // the button's face
  EXPECT_EQ(z[2].X1, 10);
  bool geschnitten = false;
  for (const TDrawCall& c : z)
    if (c.Kind == TDrawCall::TKind::Text && c.Text == "ein viel zu langer Text") {
      ASSERT_TRUE(c.Clip);
      EXPECT_EQ(*c.Clip, (TBox{101, 21, 133, 40}));  // inside the frame, left of the arrow field
      geschnitten = true;
    }
  EXPECT_TRUE(geschnitten);
  // Only the canvas's own calls were traced, as without a recorder.
  EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"LINE 1 1 50 1 pen=$00000000,solid,1", "REPAINT $00112233",
                                                     "LINE 5 6 70 8 pen=$000000FF,dotted,3"}));
  // The picture of the calls is the client image.
  const std::string datei = test::PrivaterOrdner() + "/form.svg";
  form->WriteClientSvg(datei);
  const std::vector<TColor> gerendert = test::SvgGerendert(datei, test::kFensterBreite, test::kFensterHoehe);
  const test::Abweichung a = test::Vergleichen(form->ClientImage(), gerendert, form->Color);
  EXPECT_LT(a.weitAb, 0.001);
  EXPECT_GT(a.nah, 0.8);
  form->Canvas->SetTrace(nullptr);
  Application->Finish();
}

}  // namespace
}  // namespace holdeq
