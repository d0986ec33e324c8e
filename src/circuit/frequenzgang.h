// The response over frequency in hertz: magnitude in dB of the hold |G_SH|, of the equalizer H and
// of their product, for the design and for the circuit (standard values, op-amp of the analysis)
// with the Monte-Carlo run's 5th to 95th percentile; the phase of H and of the product with the
// hold's half-sample delay removed; the group delay in samples. Pure functions of plain values.
#pragma once
#include <optional>
#include <vector>

#include "circuit/schaltung.h"

namespace holdeq {

// The transfer function of design k of order 1 or 2 in s = j·f/f_s: K·(1 + a·s)/(1 + b·s) or
// K/(1 + a·s + b·s²).
Rational EntwurfsUebertragung(int ordnung, const Koeffizienten& k);

// The transfer function of circuit s of task A with its standard values and the op-amp of its
// analysis (mfb without its inversion); none for a circuit not realised.
std::optional<Rational> SchaltungsUebertragung(const SchaltungsAufgabe& A, const Schaltung& s);

// The parts of the Monte-Carlo run's circuits of s (A.laeufe of them, A.tol_r, A.tol_c), each as
// its transfer function; empty for a circuit not realised.
std::vector<Rational> StreuUebertragungen(const SchaltungsAufgabe& A, const Schaltung& s);

// |G_SH(x)| = |sin(π·x)/(π·x)|, x = f/f_s.
double HalteBetrag(double x);
// |h(j·x)|².
double Betrag2(const Rational& h, double x);
// The value of h at s = j·x.
std::complex<double> Wert(const Rational& h, double x);
// Group delay of h in samples, −(1/2π)·d arg h(j·x)/dx, from the polynomials' derivatives.
double Laufzeit(const Rational& h, double x);

struct Frequenzgang {
  double fs_hz = 0.0, fmax = 0.0;  // sampling rate; band edge f/f_s
  std::vector<double> f_hz;        // the frequencies, 0 … 2·f_s
  std::vector<double> sh_db, h_db, gesamt_db;            // |G_SH|, |H|, |G_SH|·|H| of the design, dB
  std::vector<double> h_phase_grad, gesamt_phase_grad;   // unwrapped from 0 at f = 0, degrees
  std::vector<double> h_laufzeit, gesamt_laufzeit;       // samples (1/f_s); the product's includes the hold's 1/2
  std::vector<double> schaltung_db, schaltung_phase_grad;  // the circuit's product; empty without a circuit
  // Monte-Carlo percentiles of the circuit's product at the in-band frequencies (the first ones);
  // empty without a circuit.
  std::vector<double> streu_p5_db, streu_p95_db;
  double laufzeit_schwankung = 0.0;  // max − min of gesamt_laufzeit over the in-band frequencies, samples
};

// The response at `punkte` + 1 frequencies i·2·f_s/punkte of design h, and of the circuit and its
// Monte-Carlo circuits where given (`streuung` may be empty).
Frequenzgang FrequenzgangRechnen(double fs_hz, double fmax, const Rational& h, const std::optional<Rational>& schaltung,
                                 const std::vector<Rational>& streuung, int punkte = 2000);

}  // namespace holdeq
