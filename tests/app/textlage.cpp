/*
 * Finds misplaced texts on a form by comparing pixels instead of text boxes. Each recorded text
 * call is drawn again on a scratch canvas to learn which pixels it inks. The canvas texts come
 * first and are dropped if a control hides them; the later texts are assigned to the control they
 * belong to. A second pass enters the ink into a map of the client area, which reveals overlaps,
 * and checks it against the edges, the cut box and the controls.
 */
#include "textlage.h"

#include <algorithm>
#include <optional>

#include "platform/zeichnung.h"

namespace holdeq::test {

namespace {

struct Text {
  std::string text;
  std::vector<std::pair<int, int>> tinte;  // pixels, client coordinates
  std::optional<TBox> schnitt;             // the box that cuts it
  // Stays null for a text of the canvas, for which every control counts as foreign.
  const TControl* steuerelement = nullptr;
};

// The right and bottom edges are exclusive, as Innen expects: Left 5 and Width 57 give X2 = 62, so
// pixel 61 is the last one inside.
TBox Kasten(const TControl& c) { return {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height}; }

bool Innen(const TBox& b, long long x, long long y) { return x >= b.X1 && x < b.X2 && y >= b.Y1 && y < b.Y2; }

// The ink of `text` drawn with its top-left corner at (x, y): every pixel the window font covers.
// Drawing calls carry long long coordinates; a window's lie well inside int.
std::vector<std::pair<int, int>> Tinte(const std::string& text, long long x0, long long y0) {
  const int x = static_cast<int>(x0), y = static_cast<int>(y0);
  // The margin catches ink that reaches beyond the measured text size. It is taken off again when
  // the pixels are converted to client coordinates.
  constexpr int rand = 16;
  // Serves only to measure the text, since the real canvas needs its size when it is constructed.
  TCanvas probe(1, 1);
  TCanvas c(probe.TextWidth(text) + 2 * rand, probe.TextHeight(text) + 2 * rand);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = 0x000000;
  c.TextOut(rand, rand, text);
  std::vector<std::pair<int, int>> tinte;
  // Any pixel that differs from white counts as ink, partly covered edge pixels included.
  for (int py = 0; py < c.Height(); ++py)
    for (int px = 0; px < c.Width(); ++px)
      if (c.Pixel(px, py) != 0xFFFFFF) tinte.emplace_back(x + px - rand, y + py - rand);
  return tinte;
}

std::string Zitat(const Text& t) {
  return "\"" + t.text + "\"" + (t.steuerelement ? " (" + t.steuerelement->Name + ")" : std::string());
}

}  // namespace

std::vector<std::string> Lagefehler(const TForm& form) {
  const int breite = form.Canvas->Width(), hoehe = form.Canvas->Height();
  std::vector<Text> texte;
  const TDrawing bild = form.ClientDrawing();
  // The canvas's own calls come first, then the controls' drawings.
  const std::size_t leinwand = form.Canvas->Recorder() ? form.Canvas->Recorder()->Calls().size() : 0;
  for (std::size_t k = 0; k < bild.Calls().size(); ++k) {
    const TDrawCall& d = bild.Calls()[k];
    // A blank text has no ink, and the all_of test below would hold for an empty list and take it
    // as hidden.
    if (d.Kind != TDrawCall::TKind::Text || d.Text.find_first_not_of(' ') == std::string::npos) continue;
    Text t{d.Text, Tinte(d.Text, d.X1, d.Y1), d.Clip, nullptr};
    if (k < leinwand) {
      // A canvas text wholly under a control is hidden by it (the axis's end values under their lists).
      const bool verdeckt = std::any_of(form.Controls().begin(), form.Controls().end(), [&](const TControl* c) {
        // One control must hold all the ink. A text that is only partly covered stays in the list
        // and is reported as lying on another control.
        return std::all_of(t.tinte.begin(), t.tinte.end(), [&](auto p) { return Innen(Kasten(*c), p.first, p.second); });
      });
      if (!verdeckt) texte.push_back(std::move(t));
      continue;
    }
    // The loop does not stop at a match, so where boxes overlap the last control in the list gets
    // the text.
    for (const TControl* c : form.Controls())
      if (d.Clip ? Innen(Kasten(*c), d.Clip->X1, d.Clip->Y1) : Innen(Kasten(*c), d.X1, d.Y1)) t.steuerelement = c;
    texte.push_back(std::move(t));
  }
  std::vector<std::string> fehler;
  // Holds for each client pixel the index of the last text that inked it, or -1 while it is free.
  std::vector<int> belegt(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), -1);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const Text& t = texte[i];
    bool drausen = false, geschnitten = false, fremd = false, ausserhalb = false;
    std::vector<std::size_t> ueber;
    for (const auto& [x, y] : t.tinte) {
      if (x < 0 || y < 0 || x >= breite || y >= hoehe) {
        drausen = true;
        // Ink outside has no place in the map, so it must not reach the index calculation below.
        continue;
      }
      if (t.schnitt && !Innen(*t.schnitt, x, y)) geschnitten = true;
      if (t.steuerelement && !Innen(Kasten(*t.steuerelement), x, y)) ausserhalb = true;
      for (const TControl* c : form.Controls())
        if (c != t.steuerelement && Innen(Kasten(*c), x, y)) fremd = true;
      int& pixel = belegt[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
      // Each earlier text is noted once, however many pixels are shared. The pixel then passes to
      // the current text, so a third text on it meets only the second.
      if (pixel >= 0 && std::find(ueber.begin(), ueber.end(), static_cast<std::size_t>(pixel)) == ueber.end())
        ueber.push_back(static_cast<std::size_t>(pixel));
      pixel = static_cast<int>(i);
    }
    if (drausen) fehler.push_back(Zitat(t) + " leaves the client area");
    if (geschnitten) fehler.push_back(Zitat(t) + " is cut by its field");
    if (ausserhalb) fehler.push_back(Zitat(t) + " leaves its control");
    if (fremd) fehler.push_back(Zitat(t) + " lies on another control");
    // j is always smaller than i, so a pair is reported once, by the text drawn later.
    for (const std::size_t j : ueber) fehler.push_back(Zitat(t) + " overlaps " + Zitat(texte[j]));
  }
  return fehler;
}

}  // namespace holdeq::test
