/*
 * Samples the design from 0 to fo and condenses it into error figures. Abtasten must run first,
 * because Gesamtrechnen reads its samples and df; Anzeigewerte comes last, because it reads
 * maxfehler.
 */
#include "chart/rechnung.h"

#include <cmath>

#include "chart/anzeigen.h"
#include "design/gleitkomma.h"
#include "design/models.h"
#include "zahl/mathe.h"

namespace holdeq {

extended Bandschritt(extended fo) { return GkDurch(fo, 1000.0L); }

extended Probenfrequenz(int i, extended fo) { return GkDurch(GkMal(i, fo), 1000.0L); }

extended Gesamtprobe(extended g_entz, extended g_sh) { return GkMal(g_entz, g_sh); }

bool ImBand(int i, extended df, extended fmax) { return GkMal(i, df) <= fmax; }

void Abtasten(const Ansicht& v, const KoeffVektor& koeff, Kurvenwerte& w) {
  w.df = Bandschritt(v.fo);
  for (int i = 0; i <= 1000; ++i) {
    w.f_abt = Probenfrequenz(i, v.fo);
    w.g_sh[i] = Si(w.f_abt);
    w.g_entz[i] = BetragEntz(koeff, w.f_abt, v.ordnung);
  }
}

void Gesamtrechnen(const Ansicht& v, Kurvenwerte& w) {
  w.maxfehler = -1.0e10L;
  for (int i = 0; i <= 1000; ++i) {
    w.g_ges = w.g_gesamt[i] = Gesamtprobe(w.g_entz[i], w.g_sh[i]);
    const extended fehler = fabs(GkMinus(w.g_ges, 1.0L));
    // The in-band test multiplies i by the already rounded df, while f_abt is i · fo divided last,
    // so the two can differ by a rounding at the band edge.
    if (fehler > w.maxfehler && ImBand(i, w.df, v.fmax)) w.maxfehler = fehler;
  }
}

void Anzeigewerte(const Ansicht& v, Kurvenwerte& w) {
  w.db_ohne = FehlerOhneEntzerrer(v.fmax);
  w.db_mit = FehlerMitEntzerrer(w.maxfehler);
}

}  // namespace holdeq
