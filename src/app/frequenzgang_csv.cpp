/*
 * Leads from the options and the state to the finished file: task, circuit, response, CSV text,
 * file. FrequenzgangAus joins the design with its circuit, and FrequenzgangCsv only formats what
 * it is given, so a response obtained elsewhere can be printed too.
 */
#include "app/frequenzgang_csv.h"

#include "app/schaltung_texte.h"
#include "app/zahltext.h"
#include "platform/datei.h"

namespace holdeq {

namespace {

// Gives an empty cell past the end of a vector, so that a missing curve does not shift the columns
// after it.
std::string Zelle(const std::vector<double>& werte, std::size_t i) {
  return i < werte.size() ? TextDouble(werte[i]) : std::string();
}

}  // namespace

std::string FrequenzgangCsv(const Frequenzgang& g) {
  std::string csv = std::string(kFrequenzgangKopf) + '\n';
  for (std::size_t i = 0; i < g.f_hz.size(); ++i) {
    const double tn = 1.0 / g.fs_hz;  // seconds per sample
    // These 14 cells must keep the order of kFrequenzgangKopf, with in_band following as the last
    // column. The two delays in seconds are indexed directly, so both delay vectors must be as
    // long as f_hz.
    for (const std::string& z :
         {TextDouble(g.f_hz[i]), Zelle(g.sh_db, i), Zelle(g.h_db, i), Zelle(g.gesamt_db, i), Zelle(g.schaltung_db, i),
          Zelle(g.streu_p5_db, i), Zelle(g.streu_p95_db, i), Zelle(g.h_phase_grad, i), Zelle(g.gesamt_phase_grad, i),
          Zelle(g.schaltung_phase_grad, i), Zelle(g.h_laufzeit, i), Zelle(g.gesamt_laufzeit, i),
          TextDouble(g.h_laufzeit[i] * tn), TextDouble(g.gesamt_laufzeit[i] * tn)})
      csv += z + ',';
    csv += g.f_hz[i] <= g.fmax * g.fs_hz ? "1\n" : "0\n";
  }
  return csv;
}

Frequenzgang FrequenzgangAus(const SchaltungsAufgabe& A, const Schaltung* s) {
  const Koeffizienten k{A.k.K, A.k.a, A.k.b};
  const bool mit = s && s->realisiert;
  return FrequenzgangRechnen(static_cast<double>(A.fs), static_cast<double>(A.fmax), EntwurfsUebertragung(A.ordnung, k),
                             mit ? SchaltungsUebertragung(A, *s) : std::nullopt,
                             mit ? StreuUebertragungen(A, *s) : std::vector<Rational>{});
}

Frequenzgang FrequenzgangDerOptionen(const SchaltungsOptionen& o, const Zustand& z) {
  const SchaltungsAufgabe A = AufgabeDerOptionen(o, z);
  const Schaltung s = SchaltungBerechnen(A);
  return FrequenzgangAus(A, &s);
}

void FrequenzgangSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad) {
  WriteWholeFile(pfad, FrequenzgangCsv(FrequenzgangDerOptionen(o, z)));
}

}  // namespace holdeq
