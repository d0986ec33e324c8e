// Pieces of the canvas of the window "Schaltung" shared by its drawing files: wrapped paragraphs
// and the column of figures (schaltung_zahlen.cpp).
#pragma once
#include <string>
#include <vector>

#include "circuit/schaltung.h"
#include "platform/canvas.h"

namespace holdeq {

inline constexpr int kBlattZeile = 16;  // pixels from one line of text to the next

// `text` broken into lines no wider than `breite` pixels, at blanks.
std::vector<std::string> Umbrechen(const TCanvas& c, const std::string& text, int breite);

// Writes `text` from (x, y) on, wrapped to `breite`; returns the y below it.
int Absatz(TCanvas& c, int x, int y, const std::string& text, int breite);

// From (x, y) on, `breite` wide: f0 and Q or zero and pole, ideal and standard; the in-band errors
// with ideal op-amps and with the op-amp of the analysis, the tolerance run, the GBW needed, the
// phase margins (those below 45° in `rot`), who carries the spread, the tolerances the target
// needs; then the parts with standard and ideal value. Returns the y below.
int Zahlenspalte(TCanvas& c, int x, int y, int breite, const SchaltungsAufgabe& A, const Schaltung& s, TColor rot);

}  // namespace holdeq
