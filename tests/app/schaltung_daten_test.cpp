// The data made from a circuit: the JSON object "circuit" with its keys in order, SI values and
// null where JSON has no number; and f_s read from the window's field with its unit.
#include "app/schaltung_daten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/schaltung_texte.h"
#include "circuit/werttext.h"

namespace holdeq {
namespace {

SchaltungsAufgabe Aufgabe(int ordnung, Topologie t, extended K, extended a, extended b) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung, A.topologie = t, A.K = K, A.a = a, A.b = b;
  return A;
}

// The object's keys, in order.
std::vector<std::string> Schluessel(const nlohmann::ordered_json& j) {
  std::vector<std::string> k;
  for (const auto& [name, wert] : j.items()) k.push_back(name);
  return k;
}

TEST(SchaltungJson, HasTheKeysOfEachOrderInSiUnits) {
  using Liste = std::vector<std::string>;
  const SchaltungsAufgabe A2 = Aufgabe(2, Topologie::mfb, 1.0001953125L, 0.6705078125L, 1.83017578125L);
  const Schaltung s2 = SchaltungEntwerfen(A2);
  const nlohmann::ordered_json j2 = SchaltungJson(A2, s2);
  EXPECT_EQ(Schluessel(j2), (Liste{"fs", "series", "topology", "parts", "f0", "q", "f0_standard", "q_standard",
                                   "db_ideal", "db_standard", "gbw_hz", "monte_carlo", "notes"}));
  EXPECT_EQ(j2["fs"], 48000.0);
  EXPECT_EQ(j2["series"], "E24");
  EXPECT_EQ(j2["topology"], "mfb");
  EXPECT_EQ(j2["f0"], static_cast<double>(s2.f0));
  EXPECT_EQ(j2["monte_carlo"], nlohmann::ordered_json::parse(
                                   R"({"runs": 1000, "tol_r": 0.01, "tol_c": 0.05, "median_db": )" +
                                   j2["monte_carlo"]["median_db"].dump() + R"(, "p95_db": )" +
                                   j2["monte_carlo"]["p95_db"].dump() + "}"));
  EXPECT_EQ(j2["monte_carlo"]["median_db"], static_cast<double>(s2.mc_median_db));
  ASSERT_EQ(j2["parts"].size(), s2.bauteile.size());
  EXPECT_EQ(j2["parts"][0]["name"], "R1");
  const Bauteil& c1 = *BauteilNamens(s2, "C1");
  EXPECT_TRUE(std::find(j2["parts"].begin(), j2["parts"].end(),
                        nlohmann::ordered_json{{"name", "C1"},
                                               {"kind", "C"},
                                               {"ideal", static_cast<double>(c1.ideal)},
                                               {"value", static_cast<double>(c1.wert)}}) != j2["parts"].end())
      << j2.dump();

  // Order 1 with b = 0: R1 is left out, the pole is infinite and JSON writes null.
  const SchaltungsAufgabe A1 = Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.0L);
  const nlohmann::ordered_json j1 = SchaltungJson(A1, SchaltungEntwerfen(A1));
  EXPECT_EQ(Schluessel(j1), (Liste{"fs", "series", "topology", "parts", "f_zero", "f_pole", "f_zero_standard",
                                   "f_pole_standard", "db_ideal", "db_standard", "gbw_hz", "monte_carlo", "notes"}));
  EXPECT_EQ(j1["topology"], "lead");
  EXPECT_TRUE(j1["f_pole"].is_null()) << j1.dump();
  EXPECT_TRUE(j1["f_zero"].is_number());

  // No circuit: no parts, no figures, the notes say why.
  const SchaltungsAufgabe A0 = Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L);
  const Schaltung s0 = SchaltungEntwerfen(A0);
  const nlohmann::ordered_json j0 = SchaltungJson(A0, s0);
  EXPECT_TRUE(j0["parts"].empty());
  for (const char* k : {"f_zero", "db_standard", "gbw_hz"}) EXPECT_TRUE(j0[k].is_null()) << k;
  EXPECT_TRUE(j0["monte_carlo"]["p95_db"].is_null());
  EXPECT_EQ(j0["notes"], nlohmann::ordered_json(HinweisTexte(s0)));
}

TEST(FsLesen, ThePlainNumberTakesTheUnitBesideIt) {
  const struct {
    const char* feld;
    const char* einheit;
    extended wert;  // 0: refused
  } faelle[] = {{"48", "kHz", 48000.0L}, {" 44.1 ", "kHz", 44100.0L}, {"48000", "Hz", 48000.0L},
                {"1", "MHz", 1e6L},      {"2.5e3", "Hz", 2500.0L},    {"1e-3", "kHz", 1.0L},
                {"10000", "MHz", 1e10L}, {"10001", "MHz", 0.0L},      {"48k", "Hz", 0.0L},
                {"", "kHz", 0.0L},       {"k", "kHz", 0.0L}};
  for (const auto& f : faelle) {
    const Feldwert r = FsLesen(f.feld, f.einheit);
    SCOPED_TRACE(std::string(f.feld) + " " + f.einheit);
    EXPECT_EQ(r.ok, f.wert > 0.0L) << r.grund;
    if (r.ok) {
      EXPECT_EQ(r.wert, f.wert);
    }
    EXPECT_EQ(r.grund.find("»"), std::string::npos) << r.grund;  // the field shows the text itself
  }
}

}  // namespace
}  // namespace holdeq
