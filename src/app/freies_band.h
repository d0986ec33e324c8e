// A band edge of the user's in hertz (the window's "Nutzband bis", --fpass): its check against
// f_s and the main window's pattern search run for it.
#pragma once
#include <optional>
#include <string>

#include "app/entwurfsstand.h"

namespace holdeq {

// f_pass/f_s when 0 < f_pass/f_s <= 0.5 (both in hertz), else none; within a relative 1e-12 of one
// of the main window's nine band edges, that edge's value.
std::optional<extended> NutzbandAnteil(extended fpass_hz, extended fs_hz);

// Why f_pass does not go with f_s (German, one line), or "" when it does.
std::string NutzbandFehler(extended fpass_hz, extended fs_hz);

// The band step of the design run for edge fmax: the main window's df where its grid reaches
// fmax (as the criterion's band sampling decides), else the step nearest to it that divides fmax
// into whole steps, fmax/round(fmax/df).
extended BandschrittFuer(extended fmax, extended df);

// `stand` for the band edge fmax (f/f_s): the main window's design run (same engine, start
// values, band step BandschrittFuer(fmax, stand.df)) for that edge, marked frei, with that step as
// its df. Without fmax, or for a redraw that failed, `stand` itself. Raises what the design run
// raises.
Entwurfsstand StandImBand(const Entwurfsstand& stand, std::optional<extended> fmax);

}  // namespace holdeq
