#include "platform/zeichnung.h"

#include <algorithm>

namespace holdeq {

void TDrawing::Add(TDrawCall call) {
  if (call.Kind == TDrawCall::TKind::Fill && !call.Clip) calls_.clear();
  calls_.push_back(std::move(call));
}

void TDrawing::AddClipped(const TDrawing& part, int dx, int dy, TBox clip) {
  for (TDrawCall call : part.calls_) {
    call.X1 += dx, call.Y1 += dy, call.X2 += dx, call.Y2 += dy;
    TBox box = clip;
    if (call.Clip) {  // both boxes apply: their intersection
      const TBox& c = *call.Clip;
      box = {std::max(box.X1, c.X1 + dx), std::max(box.Y1, c.Y1 + dy), std::min(box.X2, c.X2 + dx),
             std::min(box.Y2, c.Y2 + dy)};
    }
    call.Clip = box;
    calls_.push_back(std::move(call));
  }
}

}  // namespace holdeq
