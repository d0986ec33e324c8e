// How long a window's status message (TForm::StatusZeigen) lasts: long enough to be read, short
// enough not to linger over what comes next.
#pragma once

namespace holdeq {

inline constexpr int kMeldungMs = 2000;

}  // namespace holdeq
