#include "app/zahltext.h"

#include <limits>

#include "zahl/dezimaltext.h"

namespace holdeq {

// 22 significant digits tell every x87 value apart; a wider long double would need more, and the
// report's text would then no longer be exact.
static_assert(std::numeric_limits<extended>::max_digits10 <= 22, "%.21Le is exact only up to a 64-bit significand");

std::string TextExakt(extended v) { return DezimalText(v, Dezimalform::wissenschaftlich, 21); }

std::string TextAllgemein(extended v) { return DezimalText(v, Dezimalform::allgemein, 21); }

std::string TextDouble(extended v) { return DezimalText(static_cast<double>(v), Dezimalform::allgemein, 17); }

}  // namespace holdeq
