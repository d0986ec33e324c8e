#include "app/fehlertext.h"

namespace holdeq {

std::string Fehlertext(const std::exception& e) { return e.what(); }

}  // namespace holdeq
