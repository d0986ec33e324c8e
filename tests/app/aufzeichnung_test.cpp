// The executable's outputs for a few action sequences against recorded ones: the report as text,
// the trace and the picture by a hash of their contents. Any change of what --report, --trace or
// --png give is caught here; HOLDEQ_RECORD=1 records them anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/png.h"
#include "programm_start.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: enough to tell two outputs apart, no library needed.
std::uint64_t Hash(const void* daten, std::size_t laenge) {
  // The standard 64-bit starting value, which is also the result for empty input. Another
  // constant, or multiplying before the XOR, would invalidate every recorded .hash file.
  std::uint64_t h = 14695981039346656037ull;
  const auto* b = static_cast<const unsigned char*>(daten);
  for (std::size_t i = 0; i < laenge; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

// A fixed pseudo-random sequence of user actions: picks, scheme switches and typing.
std::vector<std::string> Zufallsfolge(int anzahl) {
  // Each list with its number of entries. Indices are drawn modulo that number, so CB_fmax gets 0
  // to 8 and no pick is refused.
  const std::vector<std::pair<std::string, int>> listen = {
      {"CB_fmax", 9}, {"RG_Ordnung", 2}, {"cb_max", 9}, {"cb_min", 8}, {"CB_fo", 3}};
  const char* const texte[] = {" 0.2", " 1", "0.3", " 0.5", " "};
  std::uint32_t z = 4711;
  auto naechste = [&](std::uint32_t n) {
    // Unsigned arithmetic wraps at 2^32, so the sequence is the same everywhere. From 4711 the
    // first z is 265546906; shifted by 8 it is 1037292, and modulo 10 that gives 2, a select.
    z = z * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after very short periods (the lowest just
    // alternates), so they are dropped before the remainder is taken.
    return (z >> 8) % n;
  };
  std::vector<std::string> folge;
  for (int i = 0; i < anzahl; ++i) {
    const std::uint32_t art = naechste(10);
    // Eight of ten values pick an entry, one inverts, one types. Every draw advances z, so an
    // added draw changes all later actions and needs a new recording.
    if (art < 8) {
      const auto& [name, n] = listen[naechste(static_cast<std::uint32_t>(listen.size()))];
      folge.push_back("select:" + name + ":" + std::to_string(naechste(static_cast<std::uint32_t>(n))));
    } else if (art == 8) {
      folge.push_back("click:B_invertieren");
    } else {
      folge.push_back(std::string("type:CB_fo:") + texte[naechste(5)]);
    }
  }
  return folge;
}

// The name becomes both a file name and part of the test's name, so it must be unique and consist
// of letters, digits and underscores.
struct Folge {
  const char* name;
  std::vector<std::string> aktionen;
};

class Aufzeichnung : public test::ProgrammStart, public ::testing::WithParamInterface<Folge> {};

TEST_P(Aufzeichnung, OutputsAreAsRecorded) {
  const Folge& f = GetParam();
  std::vector<std::string> argumente{"--headless"};
  argumente.insert(argumente.end(), f.aktionen.begin(), f.aktionen.end());
  for (const char* a : {"--report", "--trace", "spur.txt", "--png", "bild.png"}) argumente.push_back(a);
  const test::Ergebnis r = Starten(argumente);
  // ASSERT, because a failed run has no outputs to compare and must not be recorded either.
  ASSERT_EQ(r.status, 0) << r.fehler;

  const std::string spur = test::Lesen(dir / "spur.txt");
  int breite = 0, hoehe = 0;
  // The hash covers the decoded pixels, so a different compression of the same picture does not
  // count as a change.
  const std::vector<TColor> bild = ReadPng((dir / "bild.png").string(), breite, hoehe);
  const std::string hashes = "trace " + std::to_string(Hash(spur.data(), spur.size())) + "\npng " +
                             std::to_string(Hash(bild.data(), bild.size() * sizeof(TColor))) + "\n";

  const fs::path ordner = fs::path(HOLDEQ_GOLDEN_DIR) / "folgen";
  const fs::path bericht = ordner / (std::string(f.name) + ".report"), summen = ordner / (std::string(f.name) + ".hash");
  const char* aufzeichnen = std::getenv("HOLDEQ_RECORD");
  // The pointer is tested first, since a std::string must not be built from null.
  if (aufzeichnen && std::string(aufzeichnen) == "1") {
    std::ofstream(bericht, std::ios::binary) << r.aus;
    std::ofstream(summen, std::ios::binary) << hashes;
    // Ends the test here, so a recording run shows as skipped and not as passed.
    GTEST_SKIP() << "aufgezeichnet: " << f.name;
  }
  ASSERT_TRUE(fs::exists(bericht)) << "keine Aufzeichnung " << bericht << " (HOLDEQ_RECORD=1 legt sie an)";
  EXPECT_EQ(r.aus, test::Lesen(bericht));
  EXPECT_EQ(hashes, test::Lesen(summen)) << "Spur oder Bild weichen ab; sie liegen in " << dir;
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, Aufzeichnung,
    ::testing::Values(Folge{"start", {}},
                      Folge{"eng_ordnung2_hell",
                            {"select:RG_Ordnung:1", "select:cb_max:8", "select:cb_min:0", "click:B_invertieren"}},
                      Folge{"getippt_viertel", {"type:CB_fo: 0.2", "select:CB_fmax:3", "select:RG_Ordnung:1",
                                                "select:CB_fo:0", "click:B_invertieren", "click:B_invertieren"}},
                      Folge{"zufall_300", Zufallsfolge(300)}),
    [](const ::testing::TestParamInfo<Folge>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace holdeq
