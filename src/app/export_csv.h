// The curve data of the last redraw as CSV: what the chart drew, for scripts and spreadsheets.
#pragma once
#include <string>

namespace holdeq {

// The header line "f_fs,g_sh,g_entz,g_ges,in_band", then one line per plot sample i = 0 … 1000:
// its frequency f/f_s, |G_SH|, |G_entz| and |G_ges| as the chart forms them (TextDouble: the
// nearest double, 17 significant digits) and 1 or 0 for the chart's band test. LF line ends.
// Throws GleitkommaFehler where the chart would.
std::string KurvenCsv();
// Writes KurvenCsv() as a whole file (see TFileWriter). Throws std::runtime_error.
void KurvenSchreiben(const std::string& pfad);

}  // namespace holdeq
