// Texts that only the web page shows: names for the controls the window labels nowhere (a screen
// reader or Tab tells them), and the page's own buttons. German, looked up with _() where shown.
#pragma once
#include "text/text.h"

namespace holdeq::web_texte {

// The control's name in the window, and what the page calls it.
struct Benennung {
  const char* steuerelement;
  const char* name;
};
inline constexpr Benennung kBenennungen[] = {
    {"cb_max", N_("Obere Grenze der Verstärkungsachse")},
    {"cb_min", N_("Untere Grenze der Verstärkungsachse")},
    {"CB_fo", N_("Ende der Frequenzachse")},
    {"CB_vorverzerrung", N_("Vorverzerrung")},
};

inline constexpr const char* kBildPng = N_("Bild speichern (PNG) …");
inline constexpr const char* kBildSvg = N_("Bild speichern (SVG) …");

}  // namespace holdeq::web_texte
