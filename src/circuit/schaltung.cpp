#include "circuit/schaltung.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "circuit/analyse.h"
#include "circuit/montecarlo.h"
#include "circuit/normwahl.h"
#include "circuit/synthese.h"

namespace holdeq {

namespace {

void Pruefen(const SchaltungsAufgabe& A) {
  auto nein = [](Aufgabenfehler f) { throw SchaltungsFehler(f); };
  if (A.ordnung != 1 && A.ordnung != 2) nein(Aufgabenfehler::ordnung);
  if (!std::isfinite(A.K) || !std::isfinite(A.a) || !std::isfinite(A.b)) nein(Aufgabenfehler::nicht_endlich);
  // A little slack: the band edges of the window are computed as 0.5 − i·0.05.
  if (!(A.fmax >= 0.1L - 1e-9L && A.fmax <= 0.5L + 1e-9L)) nein(Aufgabenfehler::fmax);
  if (!(A.fs >= kFsMin && A.fs <= kFsMax)) nein(Aufgabenfehler::fs);
  if (A.ordnung == 2 && A.topologie == Topologie::lead) nein(Aufgabenfehler::topologie);
  if (!(A.r_pegel >= 100.0L && A.r_pegel <= 1e6L)) nein(Aufgabenfehler::r_pegel);
  if (!(A.tol_r >= 0.0L && A.tol_r <= 0.5L) || !(A.tol_c >= 0.0L && A.tol_c <= 0.5L)) nein(Aufgabenfehler::toleranz);
  if (A.laeufe < 1 || A.laeufe > 100000) nein(Aufgabenfehler::laeufe);
}

// The stable, minimum-phase coefficients with the design's magnitude, or false with the reason.
bool ZielBilden(const SchaltungsAufgabe& A, Kennwerte& z, std::vector<Hinweis>& hinweise) {
  if (!(A.K > 0.0L)) {
    hinweise.push_back({Hinweisart::k_nicht_positiv});
    return false;
  }
  z.K = A.K;
  if (A.ordnung == 1) {
    z.a = std::fabs(A.a), z.b = std::fabs(A.b);
    if (!(z.a > z.b)) {
      hinweise.push_back({Hinweisart::hebt_nicht_an});
      return false;
    }
    if (A.a < 0.0L) hinweise.push_back({Hinweisart::a_negativ_lead});
    if (A.b < 0.0L) hinweise.push_back({Hinweisart::b_negativ_lead});
    return true;
  }
  if (A.b == 0.0L) {
    hinweise.push_back({Hinweisart::nenner_erster_ordnung});
    return false;
  }
  if (A.b > 0.0L && A.a == 0.0L) {
    hinweise.push_back({Hinweisart::guete_unendlich});
    return false;
  }
  z.b = std::fabs(A.b);
  if (A.b < 0.0L) {
    z.a = std::sqrt(A.a * A.a + 4.0L * z.b);
    hinweise.push_back({Hinweisart::b_negativ, z.a});
  } else {
    z.a = std::fabs(A.a);
    if (A.a < 0.0L) hinweise.push_back({Hinweisart::a_negativ});
  }
  return true;
}

Aufbau AufbauFuer(const SchaltungsAufgabe& A, const Kennwerte& z, std::vector<Hinweis>& hinweise) {
  Aufbau au;
  au.topologie = A.ordnung == 1 ? Topologie::lead : A.topologie;
  if (au.topologie == Topologie::mfb) {
    hinweise.push_back({Hinweisart::invertierend});
    return au;
  }
  au.teiler = z.K < 1.0L;
  au.verstaerker = z.K > 1.0L;
  if (au.teiler) hinweise.push_back({Hinweisart::teiler});
  if (au.verstaerker) hinweise.push_back({Hinweisart::verstaerker});
  const extended k_db = 20.0L * std::log10(z.K);
  if (z.K != 1.0L && std::fabs(k_db) < 0.01L)
    hinweise.push_back({au.teiler ? Hinweisart::teiler_entbehrlich : Hinweisart::verstaerker_entbehrlich, k_db});
  if (au.topologie == Topologie::lead) {
    // R1 + R2 = r0 and R1/R2 = b/(a − b): below 1 Ω R1 is left out, its pole f_s/|b| lies far above the band.
    const extended r1 = A.r_pegel * z.b / z.a;
    au.mit_r1 = r1 >= 1.0L;
    if (!au.mit_r1)
      hinweise.push_back({Hinweisart::r1_entfaellt, r1});
    else if (z.a / z.b > 10.0L)
      hinweise.push_back({Hinweisart::verstaerkung_oberhalb, z.a / z.b});
  }
  return au;
}

void Kenngroessen(const SchaltungsAufgabe& A, const Kennwerte& k, extended& f_1, extended& f_2) {
  if (A.ordnung == 1) {
    f_1 = A.fs / k.a;                                                           // zero
    f_2 = k.b > 0.0L ? A.fs / k.b : std::numeric_limits<extended>::infinity();  // pole
  } else {
    f_1 = A.fs / std::sqrt(k.b);  // f0
    f_2 = std::sqrt(k.b) / k.a;   // Q
  }
}

}  // namespace

Schaltung SchaltungEntwerfen(const SchaltungsAufgabe& A) {
  Pruefen(A);
  Schaltung s;
  s.topologie = A.ordnung == 1 ? Topologie::lead : A.topologie;
  Kennwerte z;
  if (!ZielBilden(A, z, s.hinweise)) return s;
  const Aufbau au = AufbauFuer(A, z, s.hinweise);
  const extended omega_s = 2.0L * std::numbers::pi_v<extended> * A.fs;
  const Nutzband band(A.fmax);

  Teile ideal;
  IdealeTeile(au, z, omega_s, A.r_pegel, ideal);
  const Teile norm = Normwahl(au, z, omega_s, ideal, A.reihe, band, A.ordnung);
  if (A.reihe != Reihe::exakt) s.hinweise.push_back({Hinweisart::normwerte, 0.0L, A.reihe});

  s.realisiert = true;
  s.teiler = au.teiler, s.verstaerker = au.verstaerker, s.invertierend = au.topologie == Topologie::mfb;
  for (int r = 0; r < kRollen; ++r)
    if (Vorhanden(au, r)) s.bauteile.push_back({RollenName(r), IstKondensator(r) ? 'C' : 'R', ideal[r], norm[r]});

  const Kennwerte ki = KennwerteVon(au, ideal, omega_s), kn = KennwerteVon(au, norm, omega_s);
  if (A.ordnung == 1) {
    Kenngroessen(A, ki, s.f_null, s.f_pol);
    Kenngroessen(A, kn, s.f_null_norm, s.f_pol_norm);
  } else {
    Kenngroessen(A, ki, s.f0, s.q);
    Kenngroessen(A, kn, s.f0_norm, s.q_norm);
  }
  s.db_ideal = band.FehlerDb(A.ordnung, ki);
  s.db_norm = band.FehlerDb(A.ordnung, kn);
  s.gbw_hz = Gbw(au, norm, A.fs, band);
  s.gbw_regel = GbwRegel::abstand_40db;
  const Streuung st = MonteCarlo(au, norm, omega_s, band, A.ordnung, A.tol_r, A.tol_c, A.laeufe);
  s.mc_median_db = st.median_db, s.mc_p95_db = st.p95_db;
  return s;
}

const Bauteil* BauteilNamens(const Schaltung& s, std::string_view name) {
  for (const Bauteil& b : s.bauteile)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace holdeq
