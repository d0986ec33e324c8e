// The remembered design run: whatever mix of new and revisited tasks, the state takes exactly what
// a fresh run gives, and a run that faults is neither remembered nor hidden.
#include "app/entwurfslauf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/pruefhilfe.h"

namespace holdeq {
namespace {

struct Aufgabe {
  byte ordnung;
  extended fmax, df;
};

// The state before a run: leftovers of an earlier design in every field the run may read.
Zustand Vorher(const Aufgabe& a) {
  Zustand z;
  z.ordnung = a.ordnung;
  z.fmax = a.fmax;
  z.df = a.df;
  for (int i = 1; i <= 10; ++i) {
    z.koeff[i] = 0.25L * i;
    z.aktiv[i] = i % 3 == 0;
  }
  z.restwert = 7.0L;
  return z;
}

// The run's outcome: the fields it sets and the fault it raised, if any.
struct Ausgang {
  Zustand z;
  std::optional<std::string> fehler;
};

Ausgang Laufen(void (*lauf)(Zustand&), const Aufgabe& a) {
  Ausgang aus{Vorher(a), std::nullopt};
  try {
    lauf(aus.z);
  } catch (const std::exception& e) {
    aus.fehler = e.what();
  }
  return aus;
}

TEST(EntwurfslaufGemerkt, GivesWhatAFreshRunGives) {
  const Aufgabe a{2, 0.5L, 0.00025L}, b{2, 0.5L, 0.0005L}, c{1, 0.5L, 0.00025L}, d{2, 0.45L, 0.0005L},
      e{1, 0.2L, 0.001L}, fehlt{2, 0.5L, 0.3L};
  // New, revisited, the oldest pushed out by a fifth task and then needed again, the fault twice.
  const std::vector<Aufgabe> folge = {a, b, a, b, c, d, e, a, b, fehlt, a, fehlt, c, c};
  bool gefehlt = false;
  for (std::size_t n = 0; n < folge.size(); ++n) {
    const Ausgang frisch = Laufen(&Entwurfslauf, folge[n]);
    const Ausgang gemerkt = Laufen(&EntwurfslaufGemerkt, folge[n]);
    SCOPED_TRACE("step " + std::to_string(n));
    EXPECT_EQ(gemerkt.fehler, frisch.fehler);
    gefehlt = gefehlt || frisch.fehler.has_value();
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(Bits(gemerkt.z.koeff[i]), Bits(frisch.z.koeff[i])) << "koeff " << i;
      EXPECT_EQ(gemerkt.z.aktiv[i], frisch.z.aktiv[i]) << "aktiv " << i;
    }
    EXPECT_EQ(Bits(gemerkt.z.restwert), Bits(frisch.z.restwert));
    EXPECT_EQ(Bits(gemerkt.z.df_entwurf), Bits(frisch.z.df_entwurf));
  }
  EXPECT_TRUE(gefehlt) << "the table needs a task whose run faults";
}

}  // namespace
}  // namespace holdeq
