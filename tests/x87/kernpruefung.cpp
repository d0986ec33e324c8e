// The core check of Erweitert without the FPU: the cases of kernfaelle.h (results the x87
// computed, texts printf wrote) against the software type. Plain C++, so that it runs wherever
// Erweitert compiles (natively, and as WebAssembly under node). Prints "N passed, M failed";
// exit 1 on a failure.
#include <cstdio>
#include <cstring>

#include "x87/dezimal.h"
#include "x87/text.h"
#include "x87/kernfall.h"
#include "x87/kernfaelle.h"

namespace holdeq::test {
namespace {

// T may have at most 8 bytes. A float fills only part of b, so the zero start value fixes the
// rest: on a little-endian machine 1.0f gives 3f800000.
template <class T>
std::uint64_t BitsVon(T v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof v);
  return b;
}

// Every result comes back as an Erweitert, so that main needs a single comparison. Doubles,
// floats, integers and the comparison mask travel in the significand with a kopf of 0, as the
// expected fields hold them.
Erweitert Ausfuehren(const Kernfall& f) {
  const Erweitert a = Erweitert::AusBits(f.a_kopf, f.a_mantisse), b = Erweitert::AusBits(f.b_kopf, f.b_mantisse);
  auto roh = [](std::uint64_t m) { return Erweitert::AusBits(0, m); };
  switch (f.op) {
    case Op::Plus: return a + b;
    case Op::Minus: return a - b;
    case Op::Mal: return a * b;
    case Op::Durch: return a / b;
    case Op::Wurzel: return sqrtl(a);
    case Op::Vergleich:
      // Equal operands give bits 0, 3 and 5, that is 41; a < b gives 2 + 4 + 8 = 14; a NaN on
      // either side leaves only !=, that is 2.
      return roh(static_cast<std::uint64_t>((a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 |
                                            (a >= b) << 5));
    case Op::AlsDouble: return roh(BitsVon(static_cast<double>(a)));
    case Op::AlsFloat: return roh(BitsVon(static_cast<float>(a)));
    case Op::AlsInt64: return roh(static_cast<std::uint64_t>(static_cast<std::int64_t>(a)));
    case Op::AlsUint64: return roh(static_cast<std::uint64_t>(a));
    case Op::AusDouble: {
      // Here a_mantisse is the bit pattern of a double, so it is copied unconverted and the a
      // built above is not used.
      double d;
      std::memcpy(&d, &f.a_mantisse, sizeof d);
      return Erweitert(d);
    }
    case Op::Ganzzahlig: return nearbyintl(a);
    // A negative scale is stored in two's complement, −3 as fffffffffffffffd; the step through
    // int64 brings the sign back before narrowing to int.
    case Op::Skalieren: return ldexpl(a, static_cast<int>(static_cast<std::int64_t>(f.b_mantisse)));
    case Op::Sinus: return sinl(a);
  }
  // Reached only if op holds a value that no case names.
  return {};
}

}  // namespace
}  // namespace holdeq::test

int main() {
  using namespace holdeq::test;
  // Both counters run through all three loops, so the limit of 20 printed failures holds for the
  // whole run, while falsch goes on counting beyond it.
  int gut = 0, falsch = 0;
  for (const Kernfall& f : kernfaelle) {
    const holdeq::Erweitert r = Ausfuehren(f);
    // Fields are compared instead of using ==, so NaN results can pass and the sign of a zero
    // counts.
    if (r.kopf == f.r_kopf && r.mantisse == f.r_mantisse) {
      ++gut;
    } else if (++falsch <= 20) {
      std::printf("op %d  %04x:%016llx %04x:%016llx -> %04x:%016llx, expected %04x:%016llx\n", static_cast<int>(f.op),
                  f.a_kopf, static_cast<unsigned long long>(f.a_mantisse), f.b_kopf,
                  static_cast<unsigned long long>(f.b_mantisse), r.kopf, static_cast<unsigned long long>(r.mantisse),
                  f.r_kopf, static_cast<unsigned long long>(f.r_mantisse));
    }
  }
  for (const Textfall& t : textfaelle) {
    const holdeq::Erweitert r = holdeq::x87::AusText(t.text);
    if (r.kopf == t.kopf && r.mantisse == t.mantisse) {
      ++gut;
    } else if (++falsch <= 20) {
      std::printf("text %s -> %04x:%016llx\n", t.text, r.kopf, static_cast<unsigned long long>(r.mantisse));
    }
  }
  for (const Ausgabefall& t : ausgabefaelle) {
    const holdeq::Erweitert a = holdeq::Erweitert::AusBits(t.kopf, t.mantisse);
    // Any art other than 'e' and 'f' is formatted as 'g'.
    const std::string r = t.art == 'e'   ? holdeq::x87::Wissenschaftlich(a, t.stellen)
                          : t.art == 'f' ? holdeq::x87::Festkomma(a, t.stellen)
                                         : holdeq::x87::Allgemein(a, t.stellen);
    if (r == t.text) {
      ++gut;
    } else if (++falsch <= 20) {
      std::printf("%c %d %04x:%016llx -> %s\n", t.art, t.stellen, t.kopf, static_cast<unsigned long long>(t.mantisse),
                  r.c_str());
    }
  }
  std::printf("%d passed, %d failed\n", gut, falsch);
  return falsch == 0 ? 0 : 1;
}
