// The band tables and their cache: a hit is the very same tables, and two threads that design
// at once on alternating bands get exactly the designs of a single thread.
#include <cmath>
#include <thread>
#include <vector>

#include "design/band_tabellen.h"
#include "design/entwurf.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

TEST(BandTabellen, CacheHitsOnlyOnBitwiseEqualBands) {
  const Band band{0.5L, 0.00025L};
  const auto erste = BandTabellenHolen(band);
  EXPECT_EQ(BandTabellenHolen(band).get(), erste.get());
  // One bit more in fmax: the same samples, but another key.
  EXPECT_NE(BandTabellenHolen({std::nextafter(0.5L, 1.0L), 0.00025L}).get(), erste.get());
  EXPECT_NE(BandTabellenHolen({0.5L, 0.0005L}).get(), erste.get());

  const BandTabellen neu = BandTabellenBilden(band);
  ASSERT_EQ(erste->x.size(), 2001u);
  EXPECT_EQ(neu.x, erste->x);
  EXPECT_EQ(neu.si, erste->si);
  EXPECT_EQ(neu.xx_d, erste->xx_d);
  EXPECT_EQ(erste->x_d.size(), 2004u);  // padded to whole vectors of four
  EXPECT_EQ(erste->x_d[2003], 0.0);
}

TEST(BandTabellen, UnusableBandHasNoTables) {
  for (const Band band : {Band{0.5025L, 0.005L}, Band{0.5L, 0.0L}, Band{0.5L, 0.000001L}}) {
    const auto t = BandTabellenHolen(band);
    EXPECT_TRUE(t->woertlich);
    EXPECT_TRUE(t->x.empty() && t->si.empty() && t->x_d.empty());
  }
}

TEST(BandTabellen, TwoThreadsDesignAsOne) {
  // More bands than the cache keeps, so that the threads also evict each other's tables.
  std::vector<Entwurfsaufgabe> aufgaben;
  for (int kante : {0, 2, 4, 6, 8})
    for (extended df : {0.001L, 0.0005L}) aufgaben.push_back({static_cast<byte>(1 + kante % 2), {Bandgrenze(kante), df}});
  std::vector<Entwurf> erwartet;
  for (const Entwurfsaufgabe& a : aufgaben) erwartet.push_back(Entwerfen(a));
  std::vector<Entwurf> ergebnis[2];
  auto lauf = [&](int faden) {
    for (int runde = 0; runde < 3; ++runde)
      for (std::size_t i = 0; i < aufgaben.size(); ++i)
        ergebnis[faden].push_back(Entwerfen(aufgaben[(i + static_cast<std::size_t>(faden) * 3) % aufgaben.size()]));
  };
  std::thread zweiter(lauf, 1);
  lauf(0);
  zweiter.join();
  for (int faden = 0; faden < 2; ++faden) {
    for (std::size_t j = 0; j < ergebnis[faden].size(); ++j) {
      const Entwurf& soll = erwartet[(j % aufgaben.size() + static_cast<std::size_t>(faden) * 3) % aufgaben.size()];
      EXPECT_EQ(Bits(ergebnis[faden][j].restwert), Bits(soll.restwert)) << "Faden " << faden << " Lauf " << j;
      EXPECT_EQ(ergebnis[faden][j].koeff, soll.koeff);
    }
  }
}

}  // namespace
}  // namespace holdeq
