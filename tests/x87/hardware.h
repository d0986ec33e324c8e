// Comparing Erweitert with the x87 hardware bit for bit: the number of operands (more in the
// long run), and a collector of the first mismatches with their operands in hex.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "x87/erweitert.h"

namespace holdeq::test {

// Operands per check: HOLDEQ_X87_ANZAHL when set (the long run), else `normal`.
inline std::uint64_t Anzahl(std::uint64_t normal) {
  const char* s = std::getenv("HOLDEQ_X87_ANZAHL");
  return s != nullptr ? std::strtoull(s, nullptr, 10) : normal;
}

inline std::string Hex(Erweitert e) {
  char t[40];
  std::snprintf(t, sizeof t, "%04x:%016llx", e.kopf, static_cast<unsigned long long>(e.mantisse));
  return t;
}

inline bool GleicheBits(Erweitert a, Erweitert b) { return a.kopf == b.kopf && a.mantisse == b.mantisse; }

// The hardware's long double of e's bits, through a volatile so nothing is folded at compile time.
inline long double Hart(Erweitert e) {
  volatile long double v = e.AlsLongDouble();
  return v;
}

class Abweichungen {
 public:
  void Pruefen(bool gleich, const std::string& was) {
    if (gleich) return;
    if (anzahl_++ < 25) text_ += was + "\n";
  }
  void Pruefen(Erweitert weich, long double hart, const std::string& was) {
    const Erweitert h(hart);
    Pruefen(GleicheBits(weich, h), was + " -> soft " + Hex(weich) + ", x87 " + Hex(h));
  }
  std::uint64_t Anzahl() const { return anzahl_; }
  const std::string& Text() const { return text_; }

 private:
  std::uint64_t anzahl_ = 0;
  std::string text_;
};

}  // namespace holdeq::test
