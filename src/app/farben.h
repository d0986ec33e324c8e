// The two colour schemes, dark (invertiert false) and light (invertiert true).
#pragma once

namespace holdeq {

// Sets the window colour and the six colour roles for `invertiert`, gives RG_Ordnung and the four
// combo boxes the scheme's background and text colour, clears the canvas with
// Rectangle(0, 0, 1024, 760) in the window colour (pen as the last drawing left it) and has
// Form1 repainted at once. Leaves the brush clear in the window colour.
void FarbenSetzen();

}  // namespace holdeq
