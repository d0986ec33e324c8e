#include <stdexcept>

#include "platform/backend.h"

namespace holdeq {

std::unique_ptr<TBackend> MakeFltkBackend() { throw std::runtime_error("FLTK-Fenster noch nicht verfügbar"); }

}  // namespace holdeq
