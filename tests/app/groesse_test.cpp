// Both windows at every scale step: the picture is the scale-1 picture enlarged (apart from text
// and the edges of strokes), every text inside its window and clear of the others; Ctrl+Plus,
// Ctrl+Minus and Ctrl+0 in either window; the larger picture for slides.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "app/groesse.h"
#include "app/massstab.h"
#include "platform/font.h"
#include "platform/png.h"
#include "platform/utf8.h"
#include "programm_lauf.h"
#include "schaltung_hilfe.h"
#include "support/privater_ordner.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

struct Kasten {
  long long x0, y0, x1, y1;
  bool Schneidet(const Kasten& k) const { return x0 < k.x1 && k.x0 < x1 && y0 < k.y1 && k.y0 < y1; }
};

// What a picture is compared by: its pixels and the boxes of its texts (pixels, cut to their clip
// boxes; empty texts left out).
struct Bild {
  int breite = 0, hoehe = 0;
  std::vector<TColor> pixel;
  std::vector<Kasten> texte;
  std::vector<std::string> worte;
};

Bild Aufnehmen(const TForm& f) {
  Bild b{f.Canvas->Width(), f.Canvas->Height(), f.ClientImage(), {}, {}};
  const TDrawing zeichnung = f.ClientDrawing();
  for (const TDrawCall& t : zeichnung.Calls()) {
    if (t.Kind != TDrawCall::TKind::Text || t.Text.empty()) continue;
    TWindowFont& font = TWindowFont::Get(t.FontPixels);
    Kasten k{t.X1, t.Y1, t.X1 + font.TextWidth(DecodeUtf8(t.Text)), t.Y1 + font.LineHeight()};
    if (t.Clip) {
      k = {std::max<long long>(k.x0, t.Clip->X1), std::max<long long>(k.y0, t.Clip->Y1),
           std::min<long long>(k.x1, t.Clip->X2), std::min<long long>(k.y1, t.Clip->Y2)};
      if (k.x1 <= k.x0 || k.y1 <= k.y0) continue;
    }
    b.texte.push_back(k);
    b.worte.push_back(t.Text);
  }
  return b;
}

// Pixels of `gross` (at scale s) outside its texts (2 pixels around them too) whose colour is
// nowhere in the 3 × 3 units around the same place of `klein` (scale 1): what an enlargement
// would not show. Returns how many, and describes the first in `erstes`.
long long Abweichungen(const Bild& klein, const Bild& gross, double s, std::string& erstes) {
  std::vector<char> text(gross.pixel.size(), 0);
  for (const Kasten& k : gross.texte)
    for (long long y = std::max(0LL, k.y0 - 2); y < std::min<long long>(gross.hoehe, k.y1 + 2); ++y)
      for (long long x = std::max(0LL, k.x0 - 2); x < std::min<long long>(gross.breite, k.x1 + 2); ++x)
        text[static_cast<std::size_t>(y * gross.breite + x)] = 1;
  long long n = 0;
  for (int y = 0; y < gross.hoehe; ++y)
    for (int x = 0; x < gross.breite; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * gross.breite + x;
      if (text[i]) continue;
      const int ux = static_cast<int>((x + 0.5) / s), uy = static_cast<int>((y + 0.5) / s);
      bool gefunden = false;
      for (int dy = -1; dy <= 1 && !gefunden; ++dy)
        for (int dx = -1; dx <= 1 && !gefunden; ++dx) {
          const int kx = ux + dx, ky = uy + dy;
          if (kx < 0 || ky < 0 || kx >= klein.breite || ky >= klein.hoehe) continue;
          gefunden = klein.pixel[static_cast<std::size_t>(ky) * klein.breite + kx] == gross.pixel[i];
        }
      // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "(" + a temporary string.
      if (!gefunden && n++ < 8) {
        erstes += '(';
        erstes += std::to_string(x);
        erstes += ", ";
        erstes += std::to_string(y);
        erstes += ") ";
        erstes += ColorText(gross.pixel[i]);
        erstes += ' ';
      }
    }
  return n;
}

// Every text inside the picture; two texts overlap only where the same two did at scale 1 (the
// schematic's labels touch each other by design). Notes are broken into lines by their measured
// width, so a line may end at another word at another scale.
void TexteGeprueft(const Bild& klein, const Bild& gross) {
  std::set<std::pair<std::string, std::string>> erlaubt;
  for (std::size_t i = 0; i < klein.texte.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (klein.texte[i].Schneidet(klein.texte[j])) {
        erlaubt.insert({klein.worte[i], klein.worte[j]});
        erlaubt.insert({klein.worte[j], klein.worte[i]});
      }
  for (std::size_t i = 0; i < gross.texte.size(); ++i) {
    const Kasten& k = gross.texte[i];
    SCOPED_TRACE(gross.worte[i]);
    EXPECT_GE(k.x0, 0);
    EXPECT_GE(k.y0, 0);
    EXPECT_LE(k.x1, gross.breite);
    EXPECT_LE(k.y1, gross.hoehe);
    for (std::size_t j = 0; j < i; ++j)
      if (!erlaubt.count({gross.worte[i], gross.worte[j]})) {
        EXPECT_FALSE(k.Schneidet(gross.texte[j])) << "mit " << gross.worte[j];
      }
  }
}

// For every step: both windows, both orders, both colour schemes, against the same state at
// scale 1.
TEST(Groesse, EveryStepIsTheScaleOnePictureEnlargedWithItsTextsInPlace) {
  std::map<std::tuple<int, int, int>, Bild> vorlage;  // (order, scheme, window) at scale 1
  for (double s : kMassstaebe) {
    ProgrammLauf lauf(3840, 2160, false, s);
    TFormSchaltung& schaltung = test::Oeffnen();
    for (int ordnung : {0, 1}) {
      Form1->RG_Ordnung->UserSelect(ordnung);
      for (int schema : {0, 1}) {
        if (Z().invertiert != (schema == 1)) Form1->B_invertieren->UserClick();
        const TForm* fenster[] = {Form1, &schaltung};
        for (int f = 0; f < 2; ++f) {
          SCOPED_TRACE("Maßstab " + MassstabText(s) + ", Ordnung " + std::to_string(ordnung + 1) + ", Schema " +
                       std::to_string(schema) + (f ? ", Schaltung" : ", Hauptfenster"));
          const Bild bild = Aufnehmen(*fenster[f]);
          EXPECT_EQ(bild.breite, std::lround(fenster[f]->EinheitenBreite() * s));
          EXPECT_EQ(bild.hoehe, std::lround(fenster[f]->EinheitenHoehe() * s));
          const auto schluessel = std::make_tuple(ordnung, schema, f);
          if (s == 1.0) {
            vorlage[schluessel] = bild;
            continue;
          }
          const Bild& klein = vorlage.at(schluessel);
          // Where a thick stroke crosses a dotted one their edges round differently, and a frame
          // may land a pixel row off (the radio group's at 1.5): a few hundred pixels at most; a
          // missing, moved or recoloured element costs thousands.
          std::string erstes;
          const long long n = Abweichungen(klein, bild, s, erstes);
          EXPECT_LE(n, static_cast<long long>(bild.pixel.size() / 5000)) << "zuerst " << erstes;
          TexteGeprueft(klein, bild);
        }
      }
    }
  }
}

// At scale 2 the text is set anew at 22 pixels to the em: a capital is 15 to 17 pixels tall, as
// readable from the back of a lecture room on a 2160-line screen.
TEST(Groesse, CapitalsAtScaleTwoAreFifteenToSeventeenPixelsTall) {
  ProgrammLauf lauf(3840, 2160, false, 2.0);
  for (char32_t c : {U'H', U'K', U'E'}) {
    const TGlyph& g = Form1->Canvas->DrawingFont().Glyph(c);
    EXPECT_GE(g.Rows, 15);
    EXPECT_LE(g.Rows, 17);
  }
}

// Ctrl+Plus in either window grows both, one step each time up to 4; Ctrl+Minus shrinks them;
// Ctrl+0 goes back to the start scale. The picture at a scale reached so is the one of a start
// at that scale, and the design stays as it was.
TEST(Groesse, KeysInEitherWindowScaleBothAndTheDesignStays) {
  std::vector<TColor> gewachsen, schaltungGewachsen;
  {
  ProgrammLauf lauf(3840, 2160, false);
  TFormSchaltung& schaltung = test::Oeffnen();
  const Zustand vorher = Z();
  const std::vector<TColor> bild1 = Form1->ClientImage();
  const std::vector<std::pair<TForm*, std::string>> tasten = {
      {Form1, "Ctrl+Plus"},       {&schaltung, "Ctrl+Plus"}, {Form1, "Ctrl+Minus"}, {&schaltung, "Ctrl+Plus"},
      {&schaltung, "Ctrl+Plus"},  {Form1, "Ctrl+Plus"},      {Form1, "Ctrl+Plus"},  {Form1, "Ctrl+Plus"},
      {Form1, "Ctrl+Plus"},       {Form1, "Ctrl+Plus"},      {Form1, "Ctrl+Plus"},  {&schaltung, "Ctrl+0"},
      {&schaltung, "Ctrl+Minus"}};
  const std::vector<double> erwartet = {1.25, 1.5, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4, 1, 1};
  for (std::size_t i = 0; i < tasten.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + ": " + tasten[i].second);
    EXPECT_TRUE(tasten[i].first->UserShortCut(tasten[i].second));
    EXPECT_EQ(Application->Massstab(), erwartet[i]);
    EXPECT_EQ(Form1->Massstab(), erwartet[i]);
    EXPECT_EQ(schaltung.Massstab(), erwartet[i]);
    EXPECT_EQ(Form1->Width, std::lround(kClientWidth * erwartet[i]) + TForm::kFrameWidth);
  }
  EXPECT_EQ(Z().koeff[1], vorher.koeff[1]);
  EXPECT_EQ(Z().koeff[2], vorher.koeff[2]);
  EXPECT_EQ(Z().koeff[3], vorher.koeff[3]);
  EXPECT_EQ(Z().df, vorher.df);
  EXPECT_EQ(Form1->ClientImage(), bild1);

  Form1->UserShortCut("Ctrl+Plus");
  Form1->UserShortCut("Ctrl+Plus");
  Form1->UserShortCut("Ctrl+Plus");
  Form1->UserShortCut("Ctrl+Plus");  // 2
  gewachsen = Form1->ClientImage(), schaltungGewachsen = schaltung.ClientImage();
  }  // one program at a time: the next start is at scale 2
  ProgrammLauf bei2(3840, 2160, false, 2.0);
  TFormSchaltung& schaltung2 = test::Oeffnen();
  EXPECT_EQ(Form1->ClientImage(), gewachsen);
  EXPECT_EQ(schaltung2.ClientImage(), schaltungGewachsen);
}

// A scale reached in the running window gives the window a start at that scale gives, in both
// languages: the band-edge list too, which stands by its label's width as measured at that scale.
TEST(Groesse, EveryStepReachedInTheWindowIsAStartAtThatStep) {
  for (Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
    TSpracheFuer gewaehlt(sprache);
    for (double s : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0}) {
      SCOPED_TRACE(std::to_string(s) + (sprache == Sprache::englisch ? " en" : " de"));
      std::vector<TColor> gewechselt;
      int links = 0;
      {
        ProgrammLauf lauf(3840, 2160, false);
        MassstabWechseln(s);
        gewechselt = Form1->ClientImage(), links = Form1->CB_fmax->Left;
      }
      ProgrammLauf start(3840, 2160, false, s);
      EXPECT_EQ(Form1->CB_fmax->Left, links);
      EXPECT_TRUE(Form1->ClientImage() == gewechselt);
    }
  }
}

// The submenu "Größe" of both windows: its steps, the current one marked, a step picked.
TEST(Groesse, TheSubmenuOffersEveryStepAndMarksTheCurrentOne) {
  ProgrammLauf lauf(3840, 2160, false);
  TFormSchaltung& schaltung = test::Oeffnen();
  for (TForm* f : std::initializer_list<TForm*>{Form1, &schaltung}) {
    const TMenuItem& groesse = f->PopupMenu.Items.back();
    ASSERT_EQ(groesse.Caption, "Größe");
    std::vector<std::string> eintraege;
    for (const TMenuItem& m : groesse.Items) eintraege.push_back(m.Caption + " [" + m.ShortCut + "]" + (m.Checked ? " *" : ""));
    EXPECT_EQ(eintraege, (std::vector<std::string>{"Größer [Ctrl+Plus]", "Kleiner [Ctrl+Minus]", "Startgröße [Ctrl+0]",
                                                   "100 % [] *", "125 % []", "150 % []", "175 % []", "200 % []",
                                                   "250 % []", "300 % []", "350 % []", "400 % []"}));
  }
  const int index = static_cast<int>(schaltung.PopupMenu.Items.size()) - 1;
  schaltung.UserPopupMenu(index, 8);  // 250 %
  EXPECT_EQ(Form1->Massstab(), 2.5);
  EXPECT_EQ(schaltung.Massstab(), 2.5);
  EXPECT_TRUE(Form1->PopupMenu.Items.back().Items[8].Checked);
  EXPECT_FALSE(Form1->PopupMenu.Items.back().Items[3].Checked);
}

// "Bild speichern (Maßstab 2/3) …" writes a picture of that scale's size, whatever the window's
// scale, and leaves the window's canvas, its recording and the state alone.
TEST(Groesse, TheSlidePictureIsTheWindowAtThatScale) {
  const fs::path dir = fs::path(test::PrivaterOrdner()) / "folien";
  fs::create_directories(dir);
  std::map<double, std::vector<TColor>> soll;
  for (double s : {2.0, 3.0}) {
    ProgrammLauf lauf(3840, 2160, false, s);
    soll[s] = Form1->ClientImage();
  }
  ProgrammLauf lauf(3840, 2160, true, 1.25);
  const std::vector<TColor> vorher = Form1->ClientImage();
  const std::size_t zeilen = lauf.Anzahl();
  const extended df = Z().df;
  int n = 0;
  for (const auto& [s, bild] : soll) {
    const std::string pfad = (dir / ("folie" + std::to_string(++n) + ".png")).string();
    Application->HeadlessDialog = [&](const TSaveDialog&) -> std::optional<std::string> { return pfad; };
    int index = -1;
    for (std::size_t i = 0; i < Form1->PopupMenu.Items.size(); ++i)
      if (Form1->PopupMenu.Items[i].Caption == "Bild speichern (Maßstab " + MassstabText(s) + ") \u2026")
        index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    Form1->UserPopupMenu(index);
    Application->HeadlessDialog = nullptr;
    int w = 0, h = 0;
    const std::vector<TColor> gelesen = ReadPng(pfad, w, h);
    EXPECT_EQ(w, std::lround(kClientWidth * s));
    EXPECT_EQ(h, std::lround(kClientHeight * s));
    EXPECT_EQ(gelesen.size(), bild.size()) << MassstabText(s);
  }
  EXPECT_TRUE(Application->Errors().empty());
  EXPECT_EQ(Form1->ClientImage(), vorher);
  EXPECT_EQ(lauf.Anzahl(), zeilen);
  EXPECT_EQ(Z().df, df);
  EXPECT_EQ(Form1->Massstab(), 1.25);
}

}  // namespace
}  // namespace holdeq
