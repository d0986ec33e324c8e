// For the tests under Xvfb: whether a drop-down list is open on the display.
#pragma once

namespace holdeq::test {

// True while a mapped override-redirect window sits at the top level of $DISPLAY (FLTK shows an
// open list as one; there is no window manager to add others). False without a display.
bool ListeOffen();

}  // namespace holdeq::test
