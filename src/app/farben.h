// The two colour schemes, dark (invertiert false) and light (invertiert true), and their
// application to the window.
#pragma once
#include "app/state.h"
#include "chart/ansicht.h"

namespace holdeq {

struct Farbschema {
  TColor fenster;     // window, background of the parameter controls
  Farbrollen rollen;  // the six colour roles of the chart
};

inline constexpr Farbschema kSchemaDunkel{0x000000, {0xFFFFFF, 0xC0C0C0, 0x00FF00, 0x00FFFF, 0xFFFF00, band_dunkel}};
inline constexpr Farbschema kSchemaHell{0xFFFFFF, {0x000000, 0x808080, 0x008000, 0x0000FF, 0x800000, band_hell}};

class TForm1;

// The scheme of z.invertiert.
const Farbschema& SchemaVon(bool invertiert);

// Sets the window colour and z's six colour roles for z.invertiert, gives RG_Ordnung and the four
// combo boxes the scheme's background and text colour, clears the canvas with
// Rectangle(0, 0, 1024, 760) in the window colour (pen as the last drawing left it) and has the
// window repainted at once. Leaves the brush clear in the window colour.
void FarbenSetzen(Zustand& z, TForm1& fenster);

}  // namespace holdeq
