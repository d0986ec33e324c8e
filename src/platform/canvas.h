// The drawing surface of a window's client area: a plain pixel buffer with pen, brush, font and
// a current position. Coordinates are client pixels, x to the right, y downwards; everything
// outside the buffer is clipped (in one place, see canvas.cpp). Colours are $00BBGGRR.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace holdeq {

using TColor = std::uint32_t;  // $00BBGGRR, blue in the high byte

// Client area of the main window, in pixels: the outer 1023 × 740 less a usual frame.
inline constexpr int kClientWidth = 1007;
inline constexpr int kClientHeight = 705;

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = 0x000000;
  TPenStyle Style = TPenStyle::psSolid;
  int Width = 1;  // pixels; 1 or 3 in use
};

struct TBrush {
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
  TColor Color = 0x000000;  // face and size are the window font's: 11-pixel sans
};

class TFileWriter;
class TDrawing;

// Receives one line per recorded drawing call (format: see TCanvas and TForm::Repaint). Keeps
// the lines in memory, or streams them to a file as they come (StreamTo).
class TTrace {
 public:
  void Add(std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }  // empty while streaming
  void Clear() { lines_.clear(); }
  // From now on each line goes to `out`, ended by '\n', and is not kept; nullptr: kept again.
  // `out` reports a failed write when it is committed.
  void StreamTo(TFileWriter* out) { out_ = out; }
  // Writes all kept lines, each ended by '\n', as a whole file; throws std::runtime_error.
  void WriteFile(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
  TFileWriter* out_ = nullptr;
};

// "$00BBGGRR": '$' and 8 upper-case hex digits.
std::string ColorText(TColor c);

class TCanvas {
 public:
  TCanvas(int width = kClientWidth, int height = kClientHeight);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Sets the current position; draws nothing.
  void MoveTo(int X, int Y);
  // Line with the current pen from the current position to (X, Y), end pixel left out;
  // (X, Y) becomes the current position. Pixels are Bresenham's (half-way cases away from the
  // start). Width w stamps a w × w square on each pixel (3: the pixel ± 1). A dotted pen draws
  // 1 pixel on, 1 off, counted from the start pixel; its gaps are left untouched.
  void LineTo(int X, int Y);
  // Filled with the brush when it is solid, outlined with the pen along its outermost pixels
  // (four strokes); X2 and Y2 are exclusive. An empty rectangle (X2 <= X1 or Y2 <= Y1) draws
  // nothing but is still recorded.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  // UTF-8 text in the font colour with (X, Y) the top-left corner of the first character cell
  // (baseline at Y + ascender); a solid brush first fills the box TextWidth × TextHeight.
  // Moves the current position to (X + TextWidth, Y).
  void TextOut(int X, int Y, const std::string& Text);
  // Advance width and height in pixels of a text in the window font (for control drawings).
  int TextWidth(const std::string& Text) const;
  int TextHeight(const std::string& Text) const;

  // Fills the whole buffer with one colour (the window's erase); not traced (the form traces its
  // repaint), but recorded.
  void Fill(TColor c);

  int PenPosX() const { return penX_; }
  int PenPosY() const { return penY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TColor Pixel(int x, int y) const;  // $00BBGGRR; throws std::out_of_range outside the buffer
  const std::vector<TColor>& Pixels() const { return pixels_; }
  std::vector<TColor>& Pixels() { return pixels_; }  // row by row, Width() per row

  // When set, each LineTo, Rectangle and TextOut appends one line to the trace:
  //   RECT x1 y1 x2 y2 pen=$00BBGGRR,STYLE,W brush=$00BBGGRR|clear
  //   LINE x1 y1 x2 y2 pen=$00BBGGRR,STYLE,W
  //   TEXT x y font=$00BBGGRR brush=clear|$00BBGGRR "text"   (" and \ escaped with \)
  void SetTrace(TTrace* trace) { trace_ = trace; }
  TTrace* Trace() const { return trace_; }
  // When set, each LineTo, Rectangle, TextOut and Fill is also appended to `recorder` as a call
  // with the pen, brush and font of the moment (see zeichnung.h). A copy of the canvas keeps
  // both pointers.
  void SetRecorder(TDrawing* recorder) { recorder_ = recorder; }
  TDrawing* Recorder() const { return recorder_; }

 private:
  // The one clipping point: every pixel that any call writes passes through here.
  bool Inside(long long x, long long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void Plot(long long x, long long y, TColor c) {
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = c;
  }
  // Fills the half-open box [x1, x2) × [y1, y2), cut to the buffer with Inside's bounds.
  void FillBox(long long x1, long long y1, long long x2, long long y2, TColor c);
  // Blends colour c with coverage a (0..255) onto the pixel at (x, y).
  void Blend(long long x, long long y, TColor c, unsigned a);
  // One pen stroke from (x1, y1) towards (x2, y2), end pixel left out, with the current pen.
  void Stroke(long long x1, long long y1, long long x2, long long y2);
  void Record(std::string line) { trace_->Add(std::move(line)); }  // only with a trace set
  int width_, height_;
  int penX_ = 0, penY_ = 0;
  std::vector<TColor> pixels_;
  TTrace* trace_ = nullptr;
  TDrawing* recorder_ = nullptr;
};

}  // namespace holdeq
