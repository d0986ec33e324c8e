// The drawing calls of a canvas as data, each recorded once when it is made: the text trace
// prints them (trace.h), and the SVG writer draws them again at another resolution. A call is in
// the canvas's pixels, with the pen, brush and font it was made with.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

struct TDrawCall {
  enum class TKind { Fill, Line, Rectangle, Text };
  TKind Kind = TKind::Fill;
  // Line: from (X1, Y1) to (X2, Y2); Rectangle: the corners as TCanvas::Rectangle takes them;
  // Text: (X1, Y1) the top-left corner; Fill: unused (the whole canvas in Brush.Color).
  long long X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TPen Pen;  // width in pixels
  TBrush Brush;
  TFont Font;
  std::string Text{};                  // Text: UTF-8 as given to TextOut
  std::optional<TBox> Clip{};          // drawn only inside this box, besides the canvas's own bounds
  int Unit = 1;                        // the canvas's unit in pixels: a dot, a gap, the end a line leaves out
  int FontPixels = kWindowFontPixels;  // Text: the em of the window font
};

// The calls that make up what a canvas shows. A Fill without a clip box covers everything, so it
// drops the calls before it: the list holds the calls since the canvas was last erased.
class TDrawing {
 public:
  void Add(TDrawCall call);
  const std::vector<TDrawCall>& Calls() const { return calls_; }

 private:
  std::vector<TDrawCall> calls_;
};

}  // namespace holdeq
