#include "platform/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "platform/font.h"
#include "platform/utf8.h"
#include "platform/zeichnung.h"

namespace holdeq {

namespace {

std::string PenText(const TPen& p) {
  return "pen=" + ColorText(p.Color) + (p.Style == TPenStyle::psDot ? ",dotted," : ",solid,") + std::to_string(p.Width);
}

std::string BrushText(const TBrush& b) {
  return "brush=" + (b.Style == TBrushStyle::bsClear ? std::string("clear") : ColorText(b.Color));
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

}  // namespace

TCanvas::TCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFF) {}

void TCanvas::MoveTo(int X, int Y) {
  penX_ = X;
  penY_ = Y;
}

void TCanvas::LineTo(int X, int Y) {
  if (trace_)  // the text costs more than the line itself
    Record("LINE " + std::to_string(penX_) + ' ' + std::to_string(penY_) + ' ' + std::to_string(X) + ' ' +
           std::to_string(Y) + ' ' + PenText(Pen));
  if (recorder_) recorder_->Add({TDrawCall::TKind::Line, penX_, penY_, X, Y, Pen, Brush, Font, {}, {}});
  Stroke(penX_, penY_, X, Y);
  penX_ = X;
  penY_ = Y;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (trace_)
    Record("RECT " + std::to_string(X1) + ' ' + std::to_string(Y1) + ' ' + std::to_string(X2) + ' ' +
           std::to_string(Y2) + ' ' + PenText(Pen) + ' ' + BrushText(Brush));
  if (recorder_) recorder_->Add({TDrawCall::TKind::Rectangle, X1, Y1, X2, Y2, Pen, Brush, Font, {}, {}});
  if (X2 <= X1 || Y2 <= Y1) return;
  if (Brush.Style == TBrushStyle::bsSolid) FillBox(X1, Y1, X2, Y2, Brush.Color);
  // The outline runs over the outermost pixels inside; four strokes that each leave out their
  // end pixel cover every edge pixel exactly once.
  long long r = static_cast<long long>(X2) - 1, b = static_cast<long long>(Y2) - 1;
  Stroke(X1, Y1, r, Y1);
  Stroke(r, Y1, r, b);
  Stroke(r, b, X1, b);
  Stroke(X1, b, X1, Y1);
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  if (trace_)
    Record("TEXT " + std::to_string(X) + ' ' + std::to_string(Y) + " font=" + ColorText(Font.Color) + ' ' +
           BrushText(Brush) + ' ' + Quoted(Text));
  if (recorder_) recorder_->Add({TDrawCall::TKind::Text, X, Y, 0, 0, Pen, Brush, Font, Text, {}});
  TWindowFont& font = TWindowFont::Get();
  std::u32string chars = DecodeUtf8(Text);
  long long w = font.TextWidth(chars);
  if (Brush.Style == TBrushStyle::bsSolid)
    FillBox(X, Y, static_cast<long long>(X) + w, static_cast<long long>(Y) + font.LineHeight(), Brush.Color);
  long long penX = X;
  long long baseline = static_cast<long long>(Y) + font.Ascender();
  for (char32_t c : chars) {
    const TGlyph& g = font.Glyph(c);
    long long left = penX + g.Left, top = baseline - g.Top;
    // Skip glyphs wholly outside; Blend clips the rest pixel by pixel.
    if (left < width_ && top < height_ && left + g.Width > 0 && top + g.Rows > 0) {
      for (int r = 0; r < g.Rows; ++r)
        for (int x = 0; x < g.Width; ++x) {
          unsigned a = g.Coverage[static_cast<std::size_t>(r) * g.Width + x];
          if (a) Blend(left + x, top + r, Font.Color, a);
        }
    }
    penX += g.Advance;
  }
  // The position wraps like the 32-bit value it is; only a text at the far right edge gets there.
  penX_ = static_cast<int>(static_cast<long long>(X) + w);
  penY_ = Y;
}

int TCanvas::TextWidth(const std::string& Text) const {
  return TWindowFont::Get().TextWidth(DecodeUtf8(Text));
}

int TCanvas::TextHeight(const std::string&) const { return TWindowFont::Get().LineHeight(); }

void TCanvas::Fill(TColor c) {
  if (recorder_) recorder_->Add({TDrawCall::TKind::Fill, 0, 0, 0, 0, Pen, TBrush{c, TBrushStyle::bsSolid}, Font, {}, {}});
  std::fill(pixels_.begin(), pixels_.end(), c);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!Inside(x, y)) throw std::out_of_range("Pixel außerhalb der Zeichenfläche");
  return pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
}

void TCanvas::FillBox(long long x1, long long y1, long long x2, long long y2, TColor c) {
  x1 = std::max(x1, 0LL);
  y1 = std::max(y1, 0LL);
  x2 = std::min(x2, static_cast<long long>(width_));
  y2 = std::min(y2, static_cast<long long>(height_));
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
    out |= static_cast<TColor>((s * a + t * (255 - a) + 127) / 255) << shift;
  }
  d = out;
}

// Pixel i (0 <= i < n) of a stroke lies at major = start + i·s, minor = start + s'·floor((2·i·|dminor| +
// |dmajor|) / (2·|dmajor|)): Bresenham's pixels, half-way cases rounded away from the start. The
// closed form lets the step range be cut to the buffer first, so huge coordinates cost nothing.
void TCanvas::Stroke(long long x1, long long y1, long long x2, long long y2) {
  long long dx = x2 - x1, dy = y2 - y1;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  bool xMajor = adx >= ady;
  long long n = xMajor ? adx : ady;
  if (n == 0) return;
  long long aMaj = xMajor ? adx : ady, aMin = xMajor ? ady : adx;
  long long sMaj = (xMajor ? dx : dy) < 0 ? -1 : 1, sMin = (xMajor ? dy : dx) < 0 ? -1 : 1;
  long long maj0 = xMajor ? x1 : y1, min0 = xMajor ? y1 : x1;
  long long majSize = xMajor ? width_ : height_, minSize = xMajor ? height_ : width_;

  int w = std::max(Pen.Width, 1);
  long long lo = -(w - 1) / 2, hi = w / 2;  // stamp offsets around each pixel

  long long first = 0, last = n - 1;
  bool wholly = std::min(x1, x2) + lo >= 0 && std::min(y1, y2) + lo >= 0 && std::max(x1, x2) + hi < width_ &&
                std::max(y1, y2) + hi < height_;
  if (!wholly) {
    // Steps whose stamp can touch the buffer along the major axis.
    long long a = -hi, b = majSize - 1 - lo;  // visible range of the major coordinate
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
      return static_cast<long long>((static_cast<__int128>(2) * i * aMin + aMaj) / (static_cast<__int128>(2) * aMaj));
    };
    long long ma = -hi, mb = minSize - 1 - lo;
    long long offLo = sMin > 0 ? ma - min0 : min0 - mb;  // wanted range of offset()
    long long offHi = sMin > 0 ? mb - min0 : min0 - ma;
    long long l = first, r = last + 1;  // first step with offset >= offLo
    while (l < r) {
      long long m = l + (r - l) / 2;
      if (offset(m) >= offLo) r = m; else l = m + 1;
    }
    first = l;
    l = first, r = last + 1;  // first step with offset > offHi
    while (l < r) {
      long long m = l + (r - l) / 2;
      if (offset(m) > offHi) r = m; else l = m + 1;
    }
    last = l - 1;
    if (first > last) return;
  }

  bool dotted = Pen.Style == TPenStyle::psDot;
  TColor c = Pen.Color;
  long long den = 2 * aMaj, off = 0, rem = aMaj;
  if (first > 0) {
    __int128 num = static_cast<__int128>(2) * first * aMin + aMaj;
    off = static_cast<long long>(num / den);
    rem = static_cast<long long>(num % den);
  }
  for (long long i = first; i <= last; ++i) {
    if (!dotted || (i & 1) == 0) {
      long long maj = maj0 + sMaj * i, mnr = min0 + sMin * off;
      long long px = xMajor ? maj : mnr, py = xMajor ? mnr : maj;
      if (w == 1) {
        Plot(px, py, c);
      } else {
        for (long long oy = lo; oy <= hi; ++oy)
          for (long long ox = lo; ox <= hi; ++ox) Plot(px + ox, py + oy, c);
      }
    }
    rem += 2 * aMin;
    if (rem >= den) {
      rem -= den;
      ++off;
    }
  }
}

}  // namespace holdeq
