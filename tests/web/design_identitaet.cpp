// The 72 designs the program can reach (order 1 and 2, the nine band edges of CB_fmax, the four
// band steps: the start value and fo/1000 of CB_fo's three ends), one line each with K, a, b and
// restwert as exact text. The desktop and the WebAssembly build of this program must print the
// same bytes (design_identitaet.sh).
#include <cstdio>
#include <string>

#include "design/entwurf.h"
#include "design/gleitkomma.h"
#include "zahl/dezimaltext.h"

namespace {

using namespace holdeq;

std::string Exakt(extended v) { return DezimalText(v, Dezimalform::wissenschaftlich, 21); }

}  // namespace

int main() {
  // As the program computes them: Bandkante (app/parameter.cpp), the start df (app/state.h) and
  // Bandschritt (chart/rechnung.cpp).
  const extended schritte[] = {0.005L, GkDurch(1.0L, 1000.0L), GkDurch(0.5L, 1000.0L), GkDurch(0.25L, 1000.0L)};
  for (byte ordnung = 1; ordnung <= 2; ++ordnung) {
    for (int index = 0; index <= 8; ++index) {
      const extended fmax = 0.5L - static_cast<extended>(index) * 0.05L;
      for (const extended df : schritte) {
        std::string zeile = "n=" + std::to_string(ordnung) + " fmax=" + Exakt(fmax) + " df=" + Exakt(df);
        try {
          const Entwurf e = Entwerfen(Entwurfsaufgabe{.ordnung = ordnung, .band = {fmax, df}});
          zeile += " K=" + Exakt(e.koeff[1]) + " a=" + Exakt(e.koeff[2]) + " b=" + Exakt(e.koeff[3]) +
                   " restwert=" + Exakt(e.restwert) + " auswertungen=" + std::to_string(e.auswertungen);
        } catch (const std::exception& f) {
          zeile += std::string(" fehler=") + f.what();
        }
        std::printf("%s\n", zeile.c_str());
      }
    }
  }
  return 0;
}
