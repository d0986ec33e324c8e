/*
 * Turns drawing calls in units into pixels of a buffer. A call scales its coordinates, hands
 * itself to the trace and recorder if there are any, and then draws through FillBox, Blend or
 * Stroke, which cut everything to clip_. The clip box always lies on the buffer, so this one test
 * also guards the memory. The current position stays in units between calls, so rounding to pixels
 * does not add up along a chain of lines.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/font.h"
#include "platform/utf8.h"
#include "platform/zeichnung.h"

namespace holdeq {

namespace {

// Half-way cases upwards, so that a shift by whole units shifts every pixel alike.
long long Gerundet(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

// A negative size becomes 0, giving an empty buffer; one above INT_MAX throws, naming `was`.
int Groesse(long long pixels, const char* was) {
  if (pixels > INT_MAX) throw std::invalid_argument(std::string(was) + " zu groß");
  return static_cast<int>(std::max(pixels, 0LL));
}

}  // namespace

TCanvas::TCanvas(int width, int height, double scale, int fontPixels) : scale_(scale), fontPixels_(fontPixels) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(scale >= 0.25 && scale <= 16.0)) throw std::invalid_argument("Maßstab außerhalb von 0.25 bis 16");
  if (fontPixels < 1) throw std::invalid_argument("Schriftgröße unter 1");
  // Scale 1.5 gives a unit of 2 pixels, scale 0.25 rounds to 0 and is raised to 1; a unit of 0
  // would make the dot period in Stroke 0.
  unit_ = static_cast<int>(std::max(Gerundet(scale), 1LL));
  facePixels_ = Groesse(std::max(Scaled(fontPixels), 1LL), "Schrift");
  width_ = Groesse(Scaled(width), "Breite");
  height_ = Groesse(Scaled(height), "Höhe");
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFF);
  // Needs width_ and height_, so it comes after both are set.
  ResetClip();
}

long long TCanvas::Scaled(int units) const {
  return scale_ == 1.0 ? units : Gerundet(static_cast<double>(units) * scale_);
}

TPen TCanvas::ScaledPen() const {
  if (scale_ == 1.0) return Pen;
  TPen p = Pen;
  // At least one pixel, so a thin pen does not vanish at small scales: width 1 at 0.25 rounds to 0
  // and becomes 1.
  p.Width = static_cast<int>(std::max(Gerundet(static_cast<double>(Pen.Width) * scale_), 1LL));
  return p;
}

TWindowFont& TCanvas::DrawingFont() const {
  if (!font_) font_ = &TWindowFont::Get(facePixels_);
  return *font_;
}

void TCanvas::Record(TDrawCall call) {
  if (clipped_) call.Clip = clip_;
  call.Unit = unit_;
  call.FontPixels = facePixels_;
  // The trace gets the call first, because the recorder then takes it by move.
  if (trace_) trace_->Add(call);
  if (recorder_) recorder_->Add(std::move(call));
}

void TCanvas::MoveTo(int X, int Y) {
  penX_ = X;
  penY_ = Y;
}

void TCanvas::LineTo(int X, int Y) {
  const long long x1 = Scaled(penX_), y1 = Scaled(penY_), x2 = Scaled(X), y2 = Scaled(Y);
  const TPen pen = ScaledPen();
  // Recorded with the scaled ends, before the shift by d, which concerns only the stamps.
  if (Recording()) Record({TDrawCall::TKind::Line, x1, y1, x2, y2, pen, Brush, Font});
  // At scale 3 a pen of width 1 is 3 pixels wide and d is 1: the stamp reaches from -1 to +1
  // around the shifted pixel and so covers pixels 0 to 2 of the unit.
  const long long d = StrichVersatz(pen.Width, unit_);
  Stroke(x1 + d, y1 + d, x2 + d, y2 + d, pen);
  penX_ = X;
  penY_ = Y;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  const long long x1 = Scaled(X1), y1 = Scaled(Y1), x2 = Scaled(X2), y2 = Scaled(Y2);
  const TPen pen = ScaledPen();
  if (Recording()) Record({TDrawCall::TKind::Rectangle, x1, y1, x2, y2, pen, Brush, Font});
  if (x2 <= x1 || y2 <= y1) return;
  if (Brush.Style == TBrushStyle::bsSolid) FillBox(x1, y1, x2, y2, Brush.Color);
  // The outline runs over the outermost pixels inside; four strokes that each leave out their
  // end cover every edge pixel exactly once.
  const long long d = StrichVersatz(pen.Width, unit_);
  // The max keeps the right and bottom edges from falling left of or above the first ones when the
  // box is narrower than a unit.
  const long long l = x1 + d, t = y1 + d, r = std::max(l, x2 - unit_ + d), b = std::max(t, y2 - unit_ + d);
  Stroke(l, t, r, t, pen);
  Stroke(r, t, r, b, pen);
  Stroke(r, b, l, b, pen);
  Stroke(l, b, l, t, pen);
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  const long long x = Scaled(X), y = Scaled(Y);
  if (Recording()) Record({TDrawCall::TKind::Text, x, y, 0, 0, Pen, Brush, Font, Text});
  TWindowFont& font = DrawingFont();
  std::u32string chars = DecodeUtf8(Text);
  long long w = font.TextWidth(chars);
  if (Brush.Style == TBrushStyle::bsSolid) FillBox(x, y, x + w, y + font.LineHeight(), Brush.Color);
  long long penX = x;
  long long baseline = y + font.Ascender();
  for (char32_t c : chars) {
    const TGlyph& g = font.Glyph(c);
    long long left = penX + g.Left, top = baseline - g.Top;
    // Skip glyphs wholly outside; Blend clips the rest pixel by pixel.
    if (left < clip_.X2 && top < clip_.Y2 && left + g.Width > clip_.X1 && top + g.Rows > clip_.Y1) {
      for (int r = 0; r < g.Rows; ++r)
        for (int gx = 0; gx < g.Width; ++gx) {
          unsigned a = g.Coverage[static_cast<std::size_t>(r) * static_cast<std::size_t>(g.Width) +
                                  static_cast<std::size_t>(gx)];
          if (a) Blend(left + gx, top + r, Font.Color, a);
        }
    }
    // Advances for skipped glyphs as well, so a text that starts outside the clip box still has
    // its visible part in the right place.
    penX += g.Advance;
  }
  // The position wraps like the 32-bit value it is; only a text at the far right edge gets there.
  penX_ = static_cast<int>(static_cast<long long>(X) + UnitsAufgerundet(w));
  penY_ = Y;
}

long long TCanvas::UnitsAufgerundet(long long pixels) const {
  // The 1e-9 keeps a quotient that floating point puts just above a whole number from going up a
  // unit. At scale 1.5, 10 pixels are 6.67 units and become 7.
  return scale_ == 1.0 ? pixels : static_cast<long long>(std::ceil(static_cast<double>(pixels) / scale_ - 1e-9));
}

int TCanvas::TextWidth(const std::string& Text) const {
  return static_cast<int>(UnitsAufgerundet(DrawingFont().TextWidth(DecodeUtf8(Text))));
}

int TCanvas::TextHeight(const std::string&) const {
  return static_cast<int>(UnitsAufgerundet(DrawingFont().LineHeight()));
}

void TCanvas::Fill(TColor c) {
  // Recorded with a solid brush of colour c, since the canvas's own Brush plays no part in an
  // erase.
  if (Recording()) Record({TDrawCall::TKind::Fill, 0, 0, 0, 0, Pen, TBrush{c, TBrushStyle::bsSolid}, Font});
  FillBox(clip_.X1, clip_.Y1, clip_.X2, clip_.Y2, c);
}

bool TCanvas::SetClip(TBox box) {
  const long long x1 = std::max(Scaled(box.X1), 0LL), y1 = std::max(Scaled(box.Y1), 0LL);
  const long long x2 = std::min(Scaled(box.X2), static_cast<long long>(width_));
  const long long y2 = std::min(Scaled(box.Y2), static_cast<long long>(height_));
  // Comes before the test for an empty box, so a call that returns false has also removed the
  // earlier clip box.
  ResetClip();
  if (x2 <= x1 || y2 <= y1) return false;
  // The casts cannot overflow: past the test above, all four values lie between 0 and the buffer's
  // size.
  clip_ = {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
  clipped_ = true;
  return true;
}

void TCanvas::ResetClip() {
  clip_ = {0, 0, width_, height_};
  clipped_ = false;
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Pixel außerhalb der Zeichenfläche");
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// Cuts the four edges once instead of asking Inside for each pixel, then fills row by row.
void TCanvas::FillBox(long long x1, long long y1, long long x2, long long y2, TColor c) {
  x1 = std::max(x1, static_cast<long long>(clip_.X1));
  y1 = std::max(y1, static_cast<long long>(clip_.Y1));
  x2 = std::min(x2, static_cast<long long>(clip_.X2));
  y2 = std::min(y2, static_cast<long long>(clip_.Y2));
  if (x2 <= x1 || y2 <= y1) return;
  for (long long y = y1; y < y2; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
    std::fill(row + x1, row + x2, c);
  }
}

void TCanvas::Blend(long long x, long long y, TColor c, unsigned a) {
  if (!Inside(x, y)) return;
  TColor& d = pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  if (a >= 255) {
    d = c;
    return;
  }
  TColor out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned s = (c >> shift) & 0xFF, t = (d >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: s = 200 over t = 100 with a = 128 gives (25600 +
    // 12700 + 127) / 255 = 150.
    out |= static_cast<TColor>((s * a + t * (255 - a) + 127) / 255) << shift;
  }
  d = out;
}

// Pixel i (0 <= i < n) of a stroke lies at major = start + i·s, minor = start + s'·floor((2·i·|dminor| +
// |dmajor|) / (2·|dmajor|)): Bresenham's pixels, half-way cases rounded away from the start. The
// closed form lets the step range be cut to the clip box first, so huge coordinates cost nothing.
void TCanvas::Stroke(long long x1, long long y1, long long x2, long long y2, const TPen& pen) {
  long long dx = x2 - x1, dy = y2 - y1;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  bool xMajor = adx >= ady;
  long long n = xMajor ? adx : ady;
  // A stroke without length draws nothing, not even its start pixel.
  if (n == 0) return;
  long long aMaj = xMajor ? adx : ady, aMin = xMajor ? ady : adx;
  long long sMaj = (xMajor ? dx : dy) < 0 ? -1 : 1, sMin = (xMajor ? dy : dx) < 0 ? -1 : 1;
  long long maj0 = xMajor ? x1 : y1, min0 = xMajor ? y1 : x1;
  // The clip box along both axes, [lo, hi).
  long long majLo = xMajor ? clip_.X1 : clip_.Y1, majHi = xMajor ? clip_.X2 : clip_.Y2;
  long long minLo = xMajor ? clip_.Y1 : clip_.X1, minHi = xMajor ? clip_.Y2 : clip_.X2;

  int w = std::max(pen.Width, 1);
  // Width 3 gives -1 to 1; width 2 gives 0 to 1, so an even width has its extra pixel to the right
  // and below.
  long long lo = -(w - 1) / 2, hi = w / 2;  // stamp offsets around each pixel

  // For n = 10 and a unit of 3 the steps are 0 to 7, leaving out pixels 8, 9 and 10. A stroke
  // shorter than a unit still stamps its start.
  long long first = 0, last = std::max(n - unit_, 0LL);
  // When every stamp fits into the clip box, the narrowing below is not needed.
  bool wholly = std::min(x1, x2) + lo >= clip_.X1 && std::min(y1, y2) + lo >= clip_.Y1 &&
                std::max(x1, x2) + hi < clip_.X2 && std::max(y1, y2) + hi < clip_.Y2;
  if (!wholly) {
    // Steps whose stamp can touch the clip box along the major axis.
    long long a = majLo - hi, b = majHi - 1 - lo;  // visible range of the major coordinate
    if (sMaj > 0) {
      first = std::max(first, a - maj0);
      last = std::min(last, b - maj0);
    } else {
      first = std::max(first, maj0 - b);
      last = std::min(last, maj0 - a);
    }
    if (first > last) return;
    // Along the minor axis the offset grows monotonically: narrow by binary search.
    auto offset = [&](long long i) {
      // 128 bits, because i and aMin can each pass 32 bits at large coordinates and scales, and
      // their product then passes 64. With aMaj = 4 and aMin = 2, steps 0 to 3 give offsets 0, 1,
      // 1, 2.
      return static_cast<long long>((static_cast<__int128>(2) * i * aMin + aMaj) / (static_cast<__int128>(2) * aMaj));
    };
    long long ma = minLo - hi, mb = minHi - 1 - lo;
    // Going in the negative direction swaps the two ends of the range, as with the major axis
    // above.
    long long offLo = sMin > 0 ? ma - min0 : min0 - mb;  // wanted range of offset()
    long long offHi = sMin > 0 ? mb - min0 : min0 - ma;
    long long l = first, r = last + 1;  // first step with offset >= offLo
    while (l < r) {
      long long m = l + (r - l) / 2;
      if (offset(m) >= offLo) r = m; else l = m + 1;
    }
    // If no step reaches offLo, this is last + 1, and the test after the second search ends the
    // stroke.
    first = l;
    l = first, r = last + 1;  // first step with offset > offHi
    while (l < r) {
      long long m = l + (r - l) / 2;
      if (offset(m) > offHi) r = m; else l = m + 1;
    }
    last = l - 1;
    if (first > last) return;
  }

  // A dotted pen stamps every (2·unit)-th step, counted from the start pixel.
  const bool dotted = pen.Style == TPenStyle::psDot;
  const long long period = 2LL * unit_;
  // Taken from the step number, not from the first visible pixel, so clipping does not shift the
  // dots: with a unit of 1, a start at step 5 falls into a gap.
  long long phase = first % period;
  TColor c = pen.Color;
  // off and rem are quotient and remainder of (2·i·aMin + aMaj) / den, here for i = 0. Later
  // starts compute them once, and the loop then carries them on by addition alone.
  long long den = 2 * aMaj, off = 0, rem = aMaj;
  if (first > 0) {
    __int128 num = static_cast<__int128>(2) * first * aMin + aMaj;
    off = static_cast<long long>(num / den);
    rem = static_cast<long long>(num % den);
  }
  for (long long i = first; i <= last; ++i) {
    if (!dotted || phase == 0) {
      long long maj = maj0 + sMaj * i, mnr = min0 + sMin * off;
      long long px = xMajor ? maj : mnr, py = xMajor ? mnr : maj;
      if (w == 1) {
        // Plot still tests each pixel, since the narrowing only ensures that a stamp can touch the
        // clip box, not that it lies inside.
        Plot(px, py, c);
      } else {
        for (long long oy = lo; oy <= hi; ++oy)
          for (long long ox = lo; ox <= hi; ++ox) Plot(px + ox, py + oy, c);
      }
    }
    if (++phase == period) phase = 0;
    rem += 2 * aMin;
    // One subtraction is enough: aMin is at most aMaj, so a step adds at most den and the offset
    // grows by at most 1.
    if (rem >= den) {
      rem -= den;
      ++off;
    }
  }
}

}  // namespace holdeq
