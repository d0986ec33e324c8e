// The size of both windows: the submenu "Größe" of their context menus with Ctrl+Plus,
// Ctrl+Minus and Ctrl+0, and the one scale they share (Application->Massstab()).
#pragma once
#include <functional>

#include "platform/forms.h"

namespace holdeq {

// The scale Ctrl+0 returns to: the one the program started with.
extern double StartMassstab;

// Sets the scale of every window (each redraws at it and marks it in its submenu), then runs
// MassstabGewechselt.
void MassstabWechseln(double s);

// The submenu "Größe": "Größer" (Ctrl+Plus), "Kleiner" (Ctrl+Minus), "Startgröße" (Ctrl+0) and
// one entry per step ("150 %"), the current one marked.
TMenuItem GroessenMenue();

// The user gave window `f` a client area of breite × hoehe pixels: every window takes the
// largest step at which `f`'s picture fits into it (at least 1). A window's OnGroesse.
void GroesseAnpassen(const TForm& f, int breite, int hoehe);

// Marks the current scale in the submenu "Größe" of `f`, if it has one.
void GroessenMenueMarkieren(TForm& f);

// Called after each change of the scale by the user (nothing set: nothing happens).
extern std::function<void(double)> MassstabGewechselt;

}  // namespace holdeq
