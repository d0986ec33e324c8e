/*
 * Settles what must be known of a circuit before its final part values. AufgabePruefen throws on a
 * task out of range, ZielBilden turns the design into realisable coefficients z, AufbauFuer picks
 * the stages from z, and Pegel tries impedance levels on both results. AufbauFuer takes the
 * logarithm of z.K, so z must come from a ZielBilden that returned true. The last three append
 * their notes to the caller's list.
 */
#include "circuit/aufbau.h"

#include <cmath>

#include "circuit/synthese.h"
#include "zahl/mathe.h"

namespace holdeq {

void AufgabePruefen(const SchaltungsAufgabe& A) {
  auto nein = [](Aufgabenfehler f) { throw SchaltungsFehler(f); };
  if (A.ordnung != 1 && A.ordnung != 2) nein(Aufgabenfehler::ordnung);
  if (!isfinite(A.k.K) || !isfinite(A.k.a) || !isfinite(A.k.b)) nein(Aufgabenfehler::nicht_endlich);
  // A little slack: the band edges of the window are computed as 0.5 − i·0.05.
  if (!(A.fmax >= extended(0.1L) - 1e-9L && A.fmax <= extended(0.5L) + 1e-9L)) nein(Aufgabenfehler::fmax);
  // Ranges are written as a negated inside test, so that NaN, which fails every such comparison,
  // is refused too.
  if (!(A.fs >= kFsMin && A.fs <= kFsMax)) nein(Aufgabenfehler::fs);
  if (A.ordnung == 2 && A.topologie == Topologie::lead) nein(Aufgabenfehler::topologie);
  if (A.r_pegel && !(*A.r_pegel >= kPegelMin && *A.r_pegel <= kPegelMax)) nein(Aufgabenfehler::r_pegel);
  if (!(A.tol_r >= 0.0L && A.tol_r <= 0.5L) || !(A.tol_c >= 0.0L && A.tol_c <= 0.5L)) nein(Aufgabenfehler::toleranz);
  if (A.laeufe < 1 || A.laeufe > 100000) nein(Aufgabenfehler::laeufe);
  if (A.gbw_hz && !(*A.gbw_hz >= kGbwMin && *A.gbw_hz <= kGbwMax)) nein(Aufgabenfehler::gbw);
  if (!(A.ziel_db >= kZielMin && A.ziel_db <= kZielMax)) nein(Aufgabenfehler::ziel);
}

// The stable, minimum-phase coefficients with the design's magnitude, or false with the reason.
bool ZielBilden(const SchaltungsAufgabe& A, Koeffizienten& z, std::vector<Hinweis>& hinweise) {
  if (!(A.k.K > 0.0L)) {
    hinweise.push_back({Hinweisart::k_nicht_positiv});
    return false;
  }
  z.K = A.k.K;
  if (A.ordnung == 1) {
    // |1 + j·a·x|² = 1 + a²·x²: dropping a sign leaves the magnitude as it was.
    z.a = fabs(A.k.a), z.b = fabs(A.k.b);
    if (!(z.a > z.b)) {
      hinweise.push_back({Hinweisart::hebt_nicht_an});
      return false;
    }
    if (A.k.a < 0.0L) hinweise.push_back({Hinweisart::a_negativ_lead});
    if (A.k.b < 0.0L) hinweise.push_back({Hinweisart::b_negativ_lead});
    // Above the band the stage's gain rises to |a|/|b|: bounded, so that R1 >= R2/9 stays.
    if (z.a > kVerhaeltnisMax * z.b) {
      // The ratio is noted before b is overwritten: a = 0.3, b = 0.01 notes 30 and gives b = 0.03.
      hinweise.push_back({Hinweisart::b_angehoben, z.a / z.b});
      z.b = z.a / kVerhaeltnisMax;
    }
    return true;
  }
  if (A.k.b == 0.0L) {
    hinweise.push_back({Hinweisart::nenner_erster_ordnung});
    return false;
  }
  // Poles on the imaginary axis: infinite gain at x = 1/√b. With b < 0, a = 0 can pass, as α is
  // then 2·√|b|.
  if (A.k.b > 0.0L && A.k.a == 0.0L) {
    hinweise.push_back({Hinweisart::guete_unendlich});
    return false;
  }
  z.b = fabs(A.k.b);
  if (A.k.b < 0.0L) {
    // Equating (1 + |b|·x²)² + a²·x² with (1 − |b|·x²)² + α²·x² gives α² = a² + 4·|b|: a = 0.3, b
    // = −0.04 becomes α = 0.5, b = 0.04.
    z.a = sqrt(A.k.a * A.k.a + 4.0L * z.b);
    hinweise.push_back({Hinweisart::b_negativ, z.a});
  } else {
    z.a = fabs(A.k.a);
    if (A.k.a < 0.0L) hinweise.push_back({Hinweisart::a_negativ});
  }
  return true;
}

Aufbau AufbauFuer(const SchaltungsAufgabe& A, const Koeffizienten& z, std::vector<Hinweis>& hinweise) {
  Aufbau au;
  au.topologie = A.ordnung == 1 ? Topologie::lead : A.topologie;
  // This stage sets K by its own resistor ratio, so both flags for an extra stage stay unset.
  if (au.topologie == Topologie::mfb) {
    hinweise.push_back({Hinweisart::invertierend});
    return au;
  }
  au.teiler = z.K < 1.0L;
  au.verstaerker = z.K > 1.0L;
  if (au.teiler) hinweise.push_back({Hinweisart::teiler});
  if (au.verstaerker) hinweise.push_back({Hinweisart::verstaerker});
  // K = 0.999 is −0.0087 dB: the divider stays, but a note calls it dispensable.
  const extended k_db = 20.0L * log10(z.K);
  if (z.K != 1.0L && fabs(k_db) < 0.01L)
    hinweise.push_back({au.teiler ? Hinweisart::teiler_entbehrlich : Hinweisart::verstaerker_entbehrlich, k_db});
  return au;
}

extended Pegel(const SchaltungsAufgabe& A, const Aufbau& au, const Koeffizienten& z, extended omega_s,
               std::vector<Hinweis>& hinweise) {
  // A given level is taken as it is, without the capacitor test or a note.
  if (A.r_pegel) return *A.r_pegel;
  // The capacitors scale as 1/R0: the largest level that keeps them all at 100 pF or more.
  for (auto r = std::rbegin(kPegelStufen); r != std::rend(kPegelStufen); ++r) {
    Teile t;
    IdealeTeile(au, z, omega_s, *r, t);
    if (t[kC1] >= kKondensatorMin && (!Vorhanden(au, kC2) || t[kC2] >= kKondensatorMin)) {
      hinweise.push_back({Hinweisart::r_pegel_auto, *r});
      return *r;
    }
  }
  hinweise.push_back({Hinweisart::r_pegel_auto_klein, kPegelStufen[0]});
  return kPegelStufen[0];
}

}  // namespace holdeq
