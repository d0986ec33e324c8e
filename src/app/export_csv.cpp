#include "app/export_csv.h"

#include "app/state.h"
#include "app/zahltext.h"
#include "chart/kurven.h"
#include "platform/datei.h"

namespace holdeq {

std::string KurvenCsv() {
  std::string csv = "f_fs,g_sh,g_entz,g_ges,in_band\n";
  csv.reserve(1001 * 80);
  for (int i = 0; i <= 1000; ++i) {
    csv += TextDouble(Probenfrequenz(i, fo)) + ',';
    csv += TextDouble(g_sh[i]) + ',';
    csv += TextDouble(g_entz[i]) + ',';
    csv += TextDouble(Gesamtprobe(g_entz[i], g_sh[i])) + ',';
    csv += ImBand(i, df, fmax) ? "1\n" : "0\n";
  }
  return csv;
}

void KurvenSchreiben(const std::string& pfad) { WriteWholeFile(pfad, KurvenCsv()); }

}  // namespace holdeq
