// The curve data of the last redraw (in the state) as CSV: what the chart drew, for scripts and spreadsheets.
#pragma once
#include <string>

#include "app/state.h"

namespace holdeq {

// The header line "f_fs,g_sh,g_entz,g_ges,in_band", then one line per plot sample i = 0 … 1000:
// its frequency f/f_s, |G_SH|, |G_entz| and |G_ges| as the chart forms them (TextDouble: the
// nearest double, 17 significant digits) and 1 or 0 for the chart's band test. LF line ends.
// Throws GleitkommaFehler where the chart would.
std::string KurvenCsv(const Zustand& z);
// Writes KurvenCsv() as a whole file (see TFileWriter). Throws std::runtime_error.
void KurvenSchreiben(const Zustand& z, const std::string& pfad);

}  // namespace holdeq
