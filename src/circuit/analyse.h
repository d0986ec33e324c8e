// What a circuit does: its coefficients from the part values (ideal op-amps), the largest in-band
// error of |G_SH|·|H| with an ideal or a single-pole op-amp, how far the op-amp moves the response,
// and the op-amp gain-bandwidth product the circuit needs.
#pragma once
#include <limits>
#include <vector>

#include "circuit/opamp.h"

namespace holdeq {

// Coefficients of the circuit with parts t; omega_s = 2π·f_s in rad/s.
Koeffizienten KennwerteVon(const Aufbau& au, const Teile& t, extended omega_s);

// The 1001 frequencies x_i = i·f_max/1000 (as f/f_s) of the in-band error, with Si(x_i)².
class Nutzband {
 public:
  explicit Nutzband(extended fmax);
  // 20·log10(1 + max_i |Si(x_i)·|H(x_i)| − 1|) in dB for the coefficients k of order 1 or 2.
  extended FehlerDb(int ordnung, const Koeffizienten& k) const;
  // The same for the transfer function h. Where the error exceeds `schranke` (dB) it may stop early
  // and return a value above `schranke`.
  extended FehlerDb(const Rational& h, extended schranke = std::numeric_limits<extended>::infinity()) const;
  // max_i |20·log10(|h(x_i)|/|bezug(x_i)|)| in dB.
  extended AbweichungDb(const Rational& h, const Rational& bezug) const;
  // |h(x_i)|² at the band's 1001 frequencies, in an order of their own (the same for every h).
  std::vector<double> Betraege2(const Rational& h) const;
  const std::vector<extended>& X() const { return x_; }
  extended Fmax() const { return x_.back(); }

 private:
  std::vector<extended> x_;
  // The error loops run in double: a Monte-Carlo run makes a million passes, and double's 53 bits
  // leave the error in dB exact to far below 1e-9 dB. Stored in an order that spreads the first
  // frequencies over the band, so that an early stop comes early (max and min keep no order).
  std::vector<double> x2_, si2_, kehr_si2_;
};

// In-band error in dB of the circuit with parts t and op-amp op, as Nutzband::FehlerDb (an ideal
// op-amp: from the coefficients, as db_norm).
extended FehlerDb(const Aufbau& au, const Teile& t, extended omega_s, const Opamp& op, const Nutzband& band,
                  int ordnung, extended schranke = std::numeric_limits<extended>::infinity());

// The smallest GBW in hertz for which the single-pole op-amp moves the circuit's response by at
// most `grenze_db` anywhere in the band (AbweichungDb against the ideal op-amp), found by halving
// down from far above and bisection to a relative 1e-9; the value returned meets the limit.
// Infinite when no GBW up to 1e7·f_s does.
extended GbwBedarf(const Aufbau& au, const Teile& t, extended omega_s, const Nutzband& band,
                   extended grenze_db = 0.01L);

}  // namespace holdeq
