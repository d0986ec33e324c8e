// The texts made from a circuit: the JSON object "circuit" with its keys in order, SI values and
// null where JSON has no number; and f_s read from the window's field with its unit.
#include "app/schaltung_daten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuit/werttext.h"

namespace holdeq {
namespace {

SchaltungsAufgabe Aufgabe(int ordnung, Topologie t, extended K, extended a, extended b) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung, A.topologie = t, A.K = K, A.a = a, A.b = b;
  return A;
}

// The keys appear in this order, each once.
void SchluesselInFolge(const std::string& json, const std::vector<std::string>& schluessel) {
  std::size_t ab = 0;
  for (const std::string& k : schluessel) {
    const std::size_t hier = json.find("\"" + k + "\": ", ab);
    ASSERT_NE(hier, std::string::npos) << k << " in " << json;
    ab = hier + k.size();
  }
}

TEST(SchaltungJson, HasTheKeysOfEachOrderInSiUnits) {
  const SchaltungsAufgabe A2 = Aufgabe(2, Topologie::mfb, 1.0001953125L, 0.6705078125L, 1.83017578125L);
  const Schaltung s2 = SchaltungEntwerfen(A2);
  const std::string j2 = SchaltungJson(A2, s2);
  EXPECT_EQ(j2.rfind("{\"fs\": 48000, \"series\": \"E24\", \"topology\": \"mfb\", \"parts\": [{\"name\": \"R1\", "
                     "\"kind\": \"R\", \"ideal\": ",
                     0),
            0u)
      << j2;
  SchluesselInFolge(j2, {"f0", "q", "f0_standard", "q_standard", "db_ideal", "db_standard", "gbw_hz", "monte_carlo",
                         "runs", "tol_r", "tol_c", "median_db", "p95_db", "notes"});
  EXPECT_EQ(j2.find("f_zero"), std::string::npos);
  EXPECT_NE(j2.find("\"f0\": " + Zahl(s2.f0) + ", "), std::string::npos);
  EXPECT_NE(j2.find("{\"runs\": 1000, \"tol_r\": 0.01, \"tol_c\": 0.05, \"median_db\": " + Zahl(s2.mc_median_db)),
            std::string::npos);
  const Bauteil& c1 = *BauteilNamens(s2, "C1");
  EXPECT_NE(j2.find("{\"name\": \"C1\", \"kind\": \"C\", \"ideal\": " + Zahl(c1.ideal) + ", \"value\": " +
                    Zahl(c1.wert) + "}"),
            std::string::npos);
  EXPECT_EQ(j2.substr(j2.size() - 2), "]}");

  // Order 1 with b = 0: R1 is left out, the pole is infinite and JSON writes null.
  const SchaltungsAufgabe A1 = Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.0L);
  const std::string j1 = SchaltungJson(A1, SchaltungEntwerfen(A1));
  SchluesselInFolge(j1, {"fs", "series", "topology", "parts", "f_zero", "f_pole", "f_zero_standard",
                         "f_pole_standard", "db_ideal"});
  EXPECT_NE(j1.find("\"topology\": \"lead\""), std::string::npos);
  EXPECT_NE(j1.find("\"f_pole\": null, "), std::string::npos) << j1;
  EXPECT_EQ(j1.find("\"q\""), std::string::npos);

  // No circuit: no parts, no figures, the notes say why.
  const SchaltungsAufgabe A0 = Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L);
  const Schaltung s0 = SchaltungEntwerfen(A0);
  const std::string j0 = SchaltungJson(A0, s0);
  EXPECT_NE(j0.find("\"parts\": [], \"f_zero\": null, "), std::string::npos) << j0;
  EXPECT_NE(j0.find("\"median_db\": null, \"p95_db\": null}, \"notes\": [\"" + s0.hinweise[0] + "\"]}"),
            std::string::npos)
      << j0;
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
    const Gelesen<extended> r = FsLesen(f.feld, f.einheit);
    SCOPED_TRACE(std::string(f.feld) + " " + f.einheit);
    EXPECT_EQ(r.ok, f.wert > 0.0L) << r.grund;
    if (r.ok) EXPECT_EQ(r.wert, f.wert);
    EXPECT_EQ(r.grund.find("»"), std::string::npos) << r.grund;  // the field shows the text itself
  }
}

}  // namespace
}  // namespace holdeq
