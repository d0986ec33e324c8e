// The client size that the tests below the program give their forms and canvases: the main
// window's, so that their pictures and golden images keep the size they were made with.
#pragma once

namespace holdeq::test {

inline constexpr int kFensterBreite = 1007;
inline constexpr int kFensterHoehe = 705;

}  // namespace holdeq::test
