// Number formatting that no locale setting can change.
#pragma once
#include <string>

#include "zahl/erweitert.h"

namespace holdeq {

// Process-wide decimal separator of formatted numbers. Starts as the separator of the user's
// locale (LC_NUMERIC from the environment); the program sets it to '.' once at start-up.
extern char DecimalSeparator;

// Fixed-point text of v with `decimals` digits after the separator, right-aligned by leading
// spaces in `width` characters (a longer number is written in full). Rounding looks at the first
// dropped decimal only: 5 or more rounds the magnitude up. The sign follows the value, not the
// rounded digits: -0.0000001 gives "-0.000000" for 6 decimals; -0.0 gives no sign.
std::string FormatFixed(extended v, int width, int decimals);

}  // namespace holdeq
