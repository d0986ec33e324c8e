/*
 * Appends calls; an unclipped Fill empties the list first and becomes its first entry.
 */
#include "platform/zeichnung.h"

namespace holdeq {

void TDrawing::Add(TDrawCall call) {
  if (call.Kind == TDrawCall::TKind::Fill && !call.Clip) calls_.clear();
  calls_.push_back(std::move(call));
}

}  // namespace holdeq
