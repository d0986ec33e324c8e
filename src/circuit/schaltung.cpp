/*
 * Turns a task into a finished design, filling one result step by step. SchaltungEntwerfen goes
 * from target coefficients through ideal parts to standard values, may then swap in a predistorted
 * set, and only afterwards derives corner frequencies, errors, phase margins, warnings and
 * tolerance figures from the set it kept. When ZielBilden returns false, the result goes back
 * early, without parts.
 */
#include "circuit/schaltung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "circuit/analyse.h"
#include "circuit/aufbau.h"
#include "circuit/normwahl.h"
#include "circuit/synthese.h"
#include "circuit/vorverzerrung.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// The two outputs change meaning with the order: zero and pole for 1, f0 and Q for 2. With b = 1
// and a = 1.414 the second order gives f0 = fs and Q = 0.707; a first-order a = 0.5 puts the zero
// at 2·fs.
void Kenngroessen(int ordnung, extended fs, const Koeffizienten& k, extended& f_1, extended& f_2) {
  if (ordnung == 1) {
    f_1 = fs / k.a;                                                           // zero
    f_2 = k.b > 0.0L ? fs / k.b : std::numeric_limits<extended>::infinity();  // pole
  } else {
    f_1 = fs / sqrt(k.b);   // f0
    f_2 = sqrt(k.b) / k.a;  // Q
  }
}

// The parts of one choice: the coefficients they realise, ideal and standard values.
struct Stand {
  Koeffizienten z;
  Teile ideal, norm;
};

// Parts to look at before building: the smallest capacitor and resistor, the GBW, the phase margins.
void Warnen(const Aufbau& au, const Teile& norm, Schaltung& s) {
  // −1 means none seen yet. Both are used as indices below, so the shape must have at least one
  // capacitor and one resistor.
  int kleinster_c = -1, kleinster_r = -1;
  for (int r = 0; r < kRollen; ++r) {
    if (!Vorhanden(au, r)) continue;
    int& k = IstKondensator(r) ? kleinster_c : kleinster_r;
    if (k < 0 || norm[r] < norm[k]) k = r;
  }
  if (norm[kleinster_c] < kKondensatorMin)
    s.warnungen.push_back({Warnungsart::kondensator_unter_100pF, norm[kleinster_c], RollenName(kleinster_c)});
  if (norm[kleinster_r] < 100.0L)
    s.warnungen.push_back({Warnungsart::widerstand_unter_100ohm, norm[kleinster_r], RollenName(kleinster_r)});
  if (s.gbw_hz > 1e9L) s.warnungen.push_back({Warnungsart::gbw_ueber_1GHz, s.gbw_hz, ""});
  // Only the first op-amp below 45° is reported: margins of 40° and 30° give one warning, for U1.
  // The list is empty for an ideal op-amp.
  for (std::size_t i = 0; i < s.phasenrand_grad.size(); ++i)
    if (s.phasenrand_grad[i] < 45.0L) {
      s.warnungen.push_back({Warnungsart::phasenrand_unter_45, s.phasenrand_grad[i], i == 0 ? "U1" : "U2"});
      break;
    }
}

}  // namespace

Schaltung SchaltungEntwerfen(const SchaltungsAufgabe& A, Umfang umfang) {
  AufgabePruefen(A);
  Schaltung s;
  s.topologie = A.ordnung == 1 ? Topologie::lead : A.topologie;
  Koeffizienten z;
  if (!ZielBilden(A, z, s.hinweise)) return s;
  const Aufbau au = AufbauFuer(A, z, s.hinweise);
  const extended omega_s = 2.0L * std::numbers::pi_v<extended> * A.fs;
  const Nutzband band(A.fmax);
  s.r_pegel = Pegel(A, au, z, omega_s, s.hinweise);

  // Standard values for the design itself: with the op-amp given, else for ideal op-amps; the
  // GBW needed refers to them.
  const bool gegeben = A.gbw_hz && !A.opamp_ideal;
  // The 0 Hz fallback never reaches the model, since gegeben_op is used only when a GBW was given.
  const Opamp ideal_op{}, gegeben_op{false, A.gbw_hz.value_or(0.0L)};
  Stand st{z, {}, {}};
  IdealeTeile(au, z, omega_s, s.r_pegel, st.ideal);
  st.norm = Normwahl(au, z, omega_s, st.ideal, A.reihe_r, A.reihe_c, band, gegeben ? gegeben_op : ideal_op);
  // Taken before predistortion can replace st, so the GBW needed refers to the undistorted parts.
  s.gbw_hz = GbwBedarf(au, st.norm, omega_s, band);
  s.gbw_regel = GbwRegel::modell_001db;
  s.opamp_ideal = A.opamp_ideal;
  s.gbw_modell_hz = A.gbw_hz.value_or(s.gbw_hz);
  const Opamp op = A.opamp_ideal ? ideal_op : Opamp{false, s.gbw_modell_hz};
  s.db_op_unverzerrt = FehlerDb(au, st.norm, omega_s, op, band, A.ordnung);

  // Predistorted for the op-amp given: kept where its standard values do better.
  if (gegeben && A.vorverzerren) {
    Stand v{Vorverzerren(au, z, omega_s, s.r_pegel, band, op), {}, {}};
    IdealeTeile(au, v.z, omega_s, s.r_pegel, v.ideal);
    v.norm = Normwahl(au, v.z, omega_s, v.ideal, A.reihe_r, A.reihe_c, band, op);
    // Compared after rounding, because standard values can undo what predistortion gains: 0.012 dB
    // against 0.015 dB keeps it, and so does a tie.
    if (FehlerDb(au, v.norm, omega_s, op, band, A.ordnung) <= s.db_op_unverzerrt) {
      st = v;
      s.vorverzerrt = true;
      s.hinweise.push_back({Hinweisart::vorverzerrt, s.gbw_modell_hz});
    } else {
      s.hinweise.push_back({Hinweisart::vorverzerrung_verworfen, s.gbw_modell_hz});
    }
  }
  if (A.reihe_r != Reihe::exakt || A.reihe_c != Reihe::exakt)
    s.hinweise.push_back({Hinweisart::normwerte, 0.0L, A.reihe_r, A.reihe_c});

  s.realisiert = true;
  s.teiler = au.teiler, s.verstaerker = au.verstaerker, s.invertierend = au.topologie == Topologie::mfb;
  for (int r = 0; r < kRollen; ++r)
    if (Vorhanden(au, r)) s.bauteile.push_back({RollenName(r), IstKondensator(r) ? 'C' : 'R', st.ideal[r], st.norm[r]});

  // Computed back from the parts rather than taken from st.z, so the second set shows the shift
  // that rounding causes.
  const Koeffizienten ki = KennwerteVon(au, st.ideal, omega_s), kn = KennwerteVon(au, st.norm, omega_s);
  if (A.ordnung == 1) {
    Kenngroessen(1, A.fs, ki, s.f_null, s.f_pol);
    Kenngroessen(1, A.fs, kn, s.f_null_norm, s.f_pol_norm);
  } else {
    Kenngroessen(2, A.fs, ki, s.f0, s.q);
    Kenngroessen(2, A.fs, kn, s.f0_norm, s.q_norm);
  }
  // These two errors leave the op-amp out; the two after them include it, so comparing the pairs
  // separates its effect from that of rounding.
  s.db_ideal = band.FehlerDb(A.ordnung, ki);
  s.db_norm = band.FehlerDb(A.ordnung, kn);
  s.db_op_ideal = FehlerDb(au, st.ideal, omega_s, op, band, A.ordnung);
  s.db_op_norm = FehlerDb(au, st.norm, omega_s, op, band, A.ordnung);
  if (!s.vorverzerrt) s.db_op_unverzerrt = s.db_op_norm;
  // Phasenrand scales its frequency grid with the GBW and so needs a finite one. Index 0 is U1 and
  // 1 is U2, as Warnen assumes, and the list must be filled before that call.
  if (!op.ideal && isfinite(op.gbw_hz))
    for (int i = 0; i < Opamps(au); ++i) s.phasenrand_grad.push_back(Phasenrand(au, st.norm, omega_s, op.gbw_hz, i));

  Warnen(au, st.norm, s);
  if (umfang == Umfang::teile) return s;
  // Tolerances, with the op-amp: the spread, with the gain trimmed where a resistor sets K, the
  // tolerances the target needs, and who carries the spread.
  const Streulauf L{au, st.norm, omega_s, op, band, A.ordnung};
  const Streuung mc = MonteCarlo(L, A.tol_r, A.tol_c, A.laeufe);
  s.mc_median_db = mc.median_db, s.mc_p95_db = mc.p95_db;
  s.trimmbar = au.teiler || au.verstaerker || au.topologie == Topologie::mfb;
  // Each run restarts the generator from the same state, so both percentiles come from the same
  // scattered circuits and differ by the trimming alone.
  s.mc_p95_getrimmt_db = s.trimmbar ? MonteCarlo(L, A.tol_r, A.tol_c, A.laeufe, st.z.K).p95_db : mc.p95_db;
  s.noetig = NoetigeToleranzen(L, A.laeufe, A.ziel_db);
  for (const auto& [r, anteil] : Varianzanteile(L, A.tol_r, A.tol_c)) s.anteile.push_back({RollenName(r), anteil});
  return s;
}

// The pointer refers into s.bauteile and holds only while s lives and that list is unchanged; an
// unknown name gives nullptr, which callers must check.
const Bauteil* BauteilNamens(const Schaltung& s, std::string_view name) {
  for (const Bauteil& b : s.bauteile)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace holdeq
