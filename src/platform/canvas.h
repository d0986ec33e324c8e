// The drawing surface of a window's client area: a plain pixel buffer with pen, brush, font and
// a current position. Drawing calls take units, x to the right, y downwards; the canvas turns
// them into pixels by its scale in one place (Scaled), so that at scale 1 a unit is a pixel.
// Everything outside the buffer (or the clip box) is cut off in one place (Inside). Colours are
// $00BBGGRR.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/trace.h"

namespace holdeq {

using TColor = std::uint32_t;  // $00BBGGRR, blue in the high byte

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = 0x000000;
  TPenStyle Style = TPenStyle::psSolid;
  int Width = 1;  // units; 1 or 3 in use
};

struct TBrush {
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
  TColor Color = 0x000000;  // the face is the window font's, the size the canvas's
};

// The half-open box [X1, X2) × [Y1, Y2).
struct TBox {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TBox&) const = default;
};

class TDrawing;
struct TDrawCall;

// How far a stroke `breite` pixels wide is moved right and down from the first pixel of the unit
// it runs along (`einheit` pixels), so that its stamp lies centred over the unit, as the
// enlarged picture of scale 1 has it; 0 whenever the unit is one pixel.
inline long long StrichVersatz(int breite, int einheit) {
  const int w = breite < 1 ? 1 : breite;
  return (einheit - 1 - (w / 2 - (w - 1) / 2)) / 2;
}

// "$00BBGGRR": '$' and 8 upper-case hex digits.
std::string ColorText(TColor c);

class TCanvas {
 public:
  // A canvas of width × height units at `scale` pixels per unit (0.25 to 16; 1: a unit is a
  // pixel): a buffer of round(width·scale) × round(height·scale) pixels, white. Text is drawn in
  // the window font at an em of round(fontPixels·scale) pixels. Throws std::invalid_argument for
  // a scale out of range or a font size below 1.
  TCanvas(int width, int height, double scale = 1.0, int fontPixels = kWindowFontPixels);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Sets the current position; draws nothing.
  void MoveTo(int X, int Y);
  // Line with the current pen from the current position to (X, Y), end pixel left out;
  // (X, Y) becomes the current position. Pixels are Bresenham's (half-way cases away from the
  // start). Width w stamps a w × w square on each pixel (3: the pixel ± 1). A dotted pen draws
  // 1 pixel on, 1 off, counted from the start pixel; its gaps are left untouched.
  // At another scale: the ends scaled, the width max(1, round(w·scale)) pixels, and with the
  // unit u = max(1, round(scale)) the dots and gaps u pixels long and the last u pixels left out;
  // the stamps are moved by StrichVersatz so that they lie centred over the units of the line.
  void LineTo(int X, int Y);
  // Filled with the brush when it is solid, outlined with the pen along its outermost pixels
  // (four strokes; at another scale the outermost u pixels); X2 and Y2 are exclusive. An empty
  // rectangle (X2 <= X1 or Y2 <= Y1) draws nothing but is still recorded.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  // UTF-8 text in the font colour with (X, Y) the top-left corner of the first character cell
  // (baseline at Y + ascender); a solid brush first fills the box TextWidth × TextHeight.
  // Moves the current position to (X + TextWidth, Y).
  void TextOut(int X, int Y, const std::string& Text);
  // Advance width and height in units of a text in the canvas's font, rounded up to whole units
  // (at scale 1 exact), so that texts placed by them never run into each other.
  int TextWidth(const std::string& Text) const;
  int TextHeight(const std::string& Text) const;

  // Fills the whole buffer (the clip box, when one is set) with one colour: the window's erase;
  // not traced (the form traces its repaint), but recorded.
  void Fill(TColor c);

  // From now on draws only inside the box (units, exclusive ends) as far as it lies on the buffer;
  // false, and no clip set, when nothing of it does. Recorded with each call. ResetClip: the
  // whole buffer again.
  bool SetClip(TBox box);
  void ResetClip();

  int PenPosX() const { return penX_; }
  int PenPosY() const { return penY_; }
  double Scale() const { return scale_; }
  int FontPixels() const { return fontPixels_; }  // the em in units
  TWindowFont& DrawingFont() const;               // the face it draws with, FontPixels·scale pixels
  // The transform: a coordinate or length in units as pixels, rounded to whole pixels.
  long long Scaled(int units) const;
  int Width() const { return width_; }  // of the buffer, in pixels
  int Height() const { return height_; }
  TColor Pixel(int x, int y) const;  // $00BBGGRR; throws std::out_of_range outside the buffer
  const std::vector<TColor>& Pixels() const { return pixels_; }
  std::vector<TColor>& Pixels() { return pixels_; }  // row by row, Width() per row

  // Each LineTo, Rectangle, TextOut and Fill is recorded once, as a call in pixels with the pen,
  // brush and font of the moment (see zeichnung.h): appended to `recorder` when it is set, and
  // printed to `trace` when that is set (one line, see TraceLine; a Fill prints nothing). A copy
  // of the canvas keeps both pointers.
  void SetTrace(TTrace* trace) { trace_ = trace; }
  TTrace* Trace() const { return trace_; }
  void SetRecorder(TDrawing* recorder) { recorder_ = recorder; }
  TDrawing* Recorder() const { return recorder_; }

 private:
  // The one clipping point: every pixel that any call writes passes through here.
  bool Inside(long long x, long long y) const { return x >= clip_.X1 && y >= clip_.Y1 && x < clip_.X2 && y < clip_.Y2; }
  void Plot(long long x, long long y, TColor c) {
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = c;
  }
  // Fills the half-open box [x1, x2) × [y1, y2), cut to the buffer with Inside's bounds.
  void FillBox(long long x1, long long y1, long long x2, long long y2, TColor c);
  // Blends colour c with coverage a (0..255) onto the pixel at (x, y).
  void Blend(long long x, long long y, TColor c, unsigned a);
  // One stroke in pixels from (x1, y1) towards (x2, y2), its last unit_ pixels left out, with
  // `pen` (in pixels).
  void Stroke(long long x1, long long y1, long long x2, long long y2, const TPen& pen);
  // The current pen in pixels.
  TPen ScaledPen() const;
  // Gives the call the clip box and the sizes of the canvas and hands it to the recorder and the
  // trace.
  void Record(TDrawCall call);
  // A length in pixels as units, rounded up.
  long long UnitsAufgerundet(long long pixels) const;
  bool Recording() const { return trace_ || recorder_; }
  int width_, height_;
  double scale_;
  int unit_;  // max(1, round(scale)): pixels of a dot, of a gap, and of the end a line leaves out
  int fontPixels_;
  int facePixels_;                       // the em in pixels
  mutable TWindowFont* font_ = nullptr;  // FontPixels·scale pixels, looked up on first use
  TBox clip_;                            // the buffer, or the clip box on it
  bool clipped_ = false;
  int penX_ = 0, penY_ = 0;
  std::vector<TColor> pixels_;
  TTrace* trace_ = nullptr;
  TDrawing* recorder_ = nullptr;
};

}  // namespace holdeq
