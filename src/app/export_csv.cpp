/*
 * Turns the curve samples kept in the state into CSV text, deriving frequency, product and band
 * flag row by row, and hands the finished text to the file writer.
 */
#include "app/export_csv.h"

#include "app/zahltext.h"
#include "chart/rechnung.h"
#include "platform/datei.h"

namespace holdeq {

std::string KurvenCsv(const Zustand& z) {
  std::string csv = "f_fs,g_sh,g_entz,g_ges,in_band\n";
  // Room for 1001 rows of 80 characters; longer rows only make the string grow.
  csv.reserve(1001 * 80);
  for (int i = 0; i <= 1000; ++i) {
    csv += TextDouble(Probenfrequenz(i, z.fo)) + ',';
    csv += TextDouble(z.g_sh[i]) + ',';
    csv += TextDouble(z.g_entz[i]) + ',';
    csv += TextDouble(Gesamtprobe(z.g_entz[i], z.g_sh[i])) + ',';
    csv += ImBand(i, z.df, z.fmax) ? "1\n" : "0\n";
  }
  return csv;
}

void KurvenSchreiben(const Zustand& z, const std::string& pfad) { WriteWholeFile(pfad, KurvenCsv(z)); }

}  // namespace holdeq
