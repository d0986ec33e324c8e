// Simple drawings of the controls over a copy of the canvas: the headless window's picture, as
// pixels and as drawing calls.
#include <algorithm>
#include <cmath>

#include "platform/forms.h"
#include "platform/png.h"
#include "platform/svg.h"

namespace holdeq {

namespace {

constexpr TColor kFrameGrey = 0x808080;
constexpr TColor kButtonFace = 0xF0F0F0;
constexpr TColor kButtonEdge = 0xADADAD;

// Sets pen and brush itself and leaves both changed on the canvas. A box drawn after Text is
// therefore still filled, although Text has cleared the brush.
void Box(TCanvas& c, int x1, int y1, int x2, int y2, TColor fill, TColor edge) {
  c.Pen = TPen{edge, TPenStyle::psSolid, 1};
  c.Brush = TBrush{fill, TBrushStyle::bsSolid};
  c.Rectangle(x1, y1, x2, y2);
}

void Dot(TCanvas& c, int x, int y, TColor col) {
  c.Pen = TPen{col, TPenStyle::psSolid, 1};
  c.MoveTo(x, y);
  c.LineTo(x + 1, y);
}

// The clear brush keeps the letters from painting a background over what lies beneath. That style
// stays on the canvas, so the next fill has to set a solid brush again, as Box does.
void Text(TCanvas& c, int x, int y, const std::string& s, TColor col) {
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = col;
  c.TextOut(x, y, s);
}

// Text cut to the box [x1, x2) × [y1, y2); a recorder of `c` gets the text with the box as its
// clip.
void ClippedText(TCanvas& c, int x1, int y1, int x2, int y2, int x, int y, const std::string& s, TColor col) {
  // If SetClip returns false, nothing is drawn and no clip is reset. Otherwise the clip is lifted
  // after the text, or it would also cut the drawing that follows.
  if (!c.SetClip({x1, y1, x2, y2})) return;
  Text(c, x, y, s, col);
  c.ResetClip();
}

// The colour of a control's text and marks: grey while it is disabled.
TColor Schrift(const TControl& ctl) { return ctl.Enabled ? ctl.Font.Color : InaktivFarbe(ctl.Font.Color, ctl.Color); }

void DrawCombo(TCanvas& c, const TComboBox& cb) {
  int lh = c.TextHeight("");
  Box(c, cb.Left, cb.Top, cb.Left + cb.Width, cb.Top + cb.Height, cb.Color, kFrameGrey);
  // Arrow button: a plain field with a small downward triangle; the text stays left of it, inside
  // the frame, as in the window.
  int bx = cb.Left + cb.Width - 17;
  // With Left 10 and Width 100 the button starts at 93, so the text begins at 13 and is cut at 93.
  ClippedText(c, cb.Left + 1, cb.Top + 1, bx, cb.Top + cb.Height - 1, cb.Left + 3, cb.Top + (cb.Height - lh) / 2,
              cb.Text(), Schrift(cb));
  // Fill and edge share one colour, so the button has no border of its own; starting one pixel
  // inside the control keeps the grey frame visible.
  Box(c, bx, cb.Top + 1, cb.Left + cb.Width - 1, cb.Top + cb.Height - 1, cb.Color, cb.Color);
  int cx = bx + 8, cy = cb.Top + cb.Height / 2 - 2;
  // Each row loses one dot at either end: 7, 5, 3 and then 1, which makes the triangle point down.
  for (int row = 0; row < 4; ++row)
    for (int dx = -3 + row; dx <= 3 - row; ++dx) Dot(c, cx + dx, cy + row, Schrift(cb));
}

void DrawRadioGroup(TCanvas& c, const TRadioGroup& rg) {
  int lh = c.TextHeight("");
  Box(c, rg.Left, rg.Top, rg.Left + rg.Width, rg.Top + rg.Height, rg.Color, rg.Color);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen = TPen{kFrameGrey, TPenStyle::psSolid, 1};
  // The frame starts half a text line below the top, so that its upper edge runs through the
  // middle of the caption: with a line height of 13 it lies 6 pixels down.
  c.Rectangle(rg.Left, rg.Top + lh / 2, rg.Left + rg.Width, rg.Top + rg.Height);
  // The caption is written after the frame and with a solid brush in the group's colour, so its
  // background covers the frame line behind the letters. Text would clear the brush and let the
  // line show through.
  c.Brush = TBrush{rg.Color, TBrushStyle::bsSolid};
  const TColor schrift = Schrift(rg);
  c.Font.Color = schrift;
  c.TextOut(rg.Left + 8, rg.Top, rg.Caption);

  const int n = static_cast<int>(rg.Items.size());
  for (int i = 0; i < n; ++i) {
    const TRadioGroup::TPlatz platz = rg.Platz(i, lh);
    const int x = platz.x, cy = platz.mitte;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        // The distance from the centre picks the dots. Offset (3, 4) gives 5.0 and belongs to the
        // ring, (3, 3) gives about 4.2 and stays empty, (2, 1) gives about 2.2 and is set for the
        // chosen item only. An ItemIndex that matches no item leaves all rings empty.
        double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (r <= 6.0 && r > 4.8) Dot(c, x + 6 + dx, cy + dy, schrift);
        if (i == rg.ItemIndex() && r <= 2.5) Dot(c, x + 6 + dx, cy + dy, schrift);
      }
    Text(c, x + 16, cy - lh / 2, rg.Items[static_cast<std::size_t>(i)], schrift);
  }
}

void DrawButton(TCanvas& c, const TButton& b) {
  Box(c, b.Left, b.Top, b.Left + b.Width, b.Top + b.Height, kButtonFace, kButtonEdge);
  // The caption is centred by its measured width: 30 pixels in a button 75 wide start 22 from the
  // left. Its colour is black, or derived from black when disabled, not taken from the control's
  // font.
  int w = c.TextWidth(b.Caption), lh = c.TextHeight("");
  Text(c, b.Left + (b.Width - w) / 2, b.Top + (b.Height - lh) / 2, b.Caption,
       b.Enabled ? 0x000000 : InaktivFarbe(0x000000, kButtonFace));
}

void DrawEdit(TCanvas& c, const TEdit& e) {
  Box(c, e.Left, e.Top, e.Left + e.Width, e.Top + e.Height, e.Color, kFrameGrey);
  ClippedText(c, e.Left + 1, e.Top + 1, e.Left + e.Width - 1, e.Top + e.Height - 1, e.Left + 3,
              e.Top + (e.Height - c.TextHeight("")) / 2, e.Text(), Schrift(e));
}

void DrawControls(TCanvas& c, const std::vector<TControl*>& controls) {
  // Controls are drawn in list order, so a later one covers an earlier one where they overlap. The
  // first matching type decides, and a control of none of these types is passed over.
  for (const TControl* ctl : controls) {
    if (auto cb = dynamic_cast<const TComboBox*>(ctl))
      DrawCombo(c, *cb);
    else if (auto rg = dynamic_cast<const TRadioGroup*>(ctl))
      DrawRadioGroup(c, *rg);
    else if (auto b = dynamic_cast<const TButton*>(ctl))
      DrawButton(c, *b);
    else if (auto e = dynamic_cast<const TEdit*>(ctl))
      DrawEdit(c, *e);
  }
}

}  // namespace

void TForm::StatusZeichnen(TCanvas& c) const {
  if (!status_.text.empty()) Text(c, status_.x, status_.y, status_.text, status_.farbe);
}

std::vector<TColor> TForm::Bild(bool mitStatus) const {
  TCanvas c(*Canvas);
  // The copy is cut off from trace and recorder, so that making a picture leaves no entries in
  // either.
  c.SetTrace(nullptr);
  c.SetRecorder(nullptr);
  DrawControls(c, controls_);
  if (mitStatus) StatusZeichnen(c);
  return c.Pixels();
}

std::vector<TColor> TForm::ClientImage() const { return Bild(false); }

std::vector<TColor> TForm::AnzeigeBild() const { return Bild(true); }

TDrawing TForm::ClientDrawing() const {
  // Starts from the drawing calls kept so far and lets the recorder append those of the controls,
  // which keeps the controls on top. The status text is not part of it.
  TDrawing d = drawing_;
  TCanvas c(*Canvas);  // the controls are drawn on a copy, recorded only
  c.SetTrace(nullptr);
  c.SetRecorder(&d);
  DrawControls(c, controls_);
  return d;
}

void TForm::WriteClientPng(const std::string& path) const {
  WritePng(path, Canvas->Width(), Canvas->Height(), ClientImage());
}

void TForm::WriteClientSvg(const std::string& path) const {
  WriteSvg(path, Canvas->Width(), Canvas->Height(), ClientDrawing());
}

}  // namespace holdeq
