// The drawing calls of a canvas as data: the structured twin of the text trace, kept so that a
// picture can be drawn again at another resolution (the SVG writer). A canvas with a recorder
// appends each call with the pen, brush and font it was made with.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

// The half-open box [X1, X2) × [Y1, Y2) of pixels.
struct TBox {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TBox&) const = default;
};

struct TDrawCall {
  enum class TKind { Fill, Line, Rectangle, Text };
  TKind Kind = TKind::Fill;
  // Line: from (X1, Y1) to (X2, Y2); Rectangle: the corners as TCanvas::Rectangle takes them;
  // Text: (X1, Y1) the top-left corner; Fill: unused (the whole canvas in Brush.Color).
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TPen Pen;
  TBrush Brush;
  TFont Font;
  std::string Text;          // Text: UTF-8 as given to TextOut
  std::optional<TBox> Clip;  // drawn only inside this box, besides the canvas's own bounds
};

// The calls that make up what a canvas shows. A Fill without a clip box covers everything, so it
// drops the calls before it: the list holds the calls since the canvas was last erased.
class TDrawing {
 public:
  void Add(TDrawCall call);
  // Appends `part`'s calls moved by (dx, dy) and cut to `clip`: a part drawn on a canvas of its
  // own and copied into this one at (dx, dy), for text cut to a box.
  void AddClipped(const TDrawing& part, int dx, int dy, TBox clip);
  const std::vector<TDrawCall>& Calls() const { return calls_; }

 private:
  std::vector<TDrawCall> calls_;
};

}  // namespace holdeq
