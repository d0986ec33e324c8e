// What a circuit does: its coefficients from the part values (ideal op-amps), the largest in-band
// error of |G_SH|·|H|, and the op-amp gain-bandwidth product it needs.
#pragma once
#include <vector>

#include "circuit/teile.h"

namespace holdeq {

// Coefficients of the circuit with parts t; omega_s = 2π·f_s in rad/s.
Kennwerte KennwerteVon(const Aufbau& au, const Teile& t, extended omega_s);

// The 1001 frequencies x_i = i·f_max/1000 (as f/f_s) of the in-band error, with Si(x_i)².
class Nutzband {
 public:
  explicit Nutzband(extended fmax);
  // 20·log10(1 + max_i |Si(x_i)·|H(x_i)| − 1|) in dB for the coefficients k of order 1 or 2.
  extended FehlerDb(int ordnung, const Kennwerte& k) const;
  const std::vector<extended>& X() const { return x_; }

 private:
  std::vector<extended> x_;
  // The error loop runs in double: a Monte-Carlo run makes a million passes, and double's 53 bits
  // leave the error in dB exact to far below 1e-9 dB.
  std::vector<double> x2_, si2_, kehr_si2_;
};

// Gain-bandwidth product in hertz after the rule GbwRegel::abstand_40db: for every op-amp of the
// circuit and every band frequency f = x_i·f_s, GBW >= 100 · f · max(|1/β(f)|, |H_stufe(f)|).
extended Gbw(const Aufbau& au, const Teile& t, extended fs, const Nutzband& band);

}  // namespace holdeq
