// Numbers as text for the exports and the report: fixed formats with '.' as the decimal point,
// whatever the locale (a desktop dialog may have set one).
#pragma once
#include <string>

#include "design/typen.h"

namespace holdeq {

// printf's "%.21Le" of the 80-bit value: the --report format, exact to the last bit.
std::string TextExakt(extended v);
// printf's "%.21Lg" of the 80-bit value: as short as it can be, still exact.
std::string TextAllgemein(extended v);
// printf's "%.17g" of the nearest double: reads back to the same double.
std::string TextDouble(extended v);

}  // namespace holdeq
