// The data made from a circuit: the JSON object "circuit" with its keys in order, SI values and
// null where JSON has no number; and f_s read from the window's field with its unit.
#include "app/schaltung_daten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/schaltung_texte.h"
#include "app/zahltext.h"
#include "design/minimax.h"
#include "circuit/werttext.h"

namespace holdeq {
namespace {

// The texts of a design file's notes, in order.
std::vector<std::string> NotizTexte(const nlohmann::ordered_json& notes) {
  std::vector<std::string> t;
  for (const auto& n : notes) t.push_back(n.at("text").get<std::string>());
  return t;
}

SchaltungsAufgabe Aufgabe(int ordnung, Topologie t, extended K, extended a, extended b) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung, A.topologie = t, A.k.K = K, A.k.a = a, A.k.b = b;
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
  const nlohmann::ordered_json j2 = SchaltungJson(A2, s2, Entwurfsquelle::optimum);
  EXPECT_EQ(Schluessel(j2),
            (Liste{"fs",          "series", "series_r", "series_c",    "topology",    "r0",         "r0_auto",
                   "design",      "parts",  "f0",       "q",           "f0_standard", "q_standard", "db_ideal",
                   "db_standard", "gbw_hz", "opamp",    "monte_carlo", "tolerance",   "notes",      "warnings"}));
  EXPECT_EQ(j2["fs"], 48000.0);
  EXPECT_EQ(j2["series"], "E24");
  EXPECT_EQ(j2["topology"], "mfb");
  EXPECT_EQ(j2["r0"], 10000.0);  // automatic at 48 kHz
  EXPECT_EQ(j2["r0_auto"], true);
  // The exact values are those of the task, not of the doubles beside them; db by the optimum's formula.
  const extended db = FehlerDb(FehlerExtrema(2, 0.5L, {A2.k.K, A2.k.a, A2.k.b}));
  EXPECT_EQ(j2["design"], nlohmann::ordered_json::parse(R"({"source": "optimum", "K": 1.0001953125, "a": 0.6705078125,
                                                           "b": 1.83017578125, "fpass_hz": 24000.0, "fmax": 0.5,
                                                           "exact": {"K": ")" + TextExakt(A2.k.K) + R"(", "a": ")" +
                                                           TextExakt(A2.k.a) + R"(", "b": ")" + TextExakt(A2.k.b) +
                                                           R"("}, "db": )" + TextDouble(db) + "}"));
  EXPECT_EQ(j2["f0"], static_cast<double>(s2.f0));
  EXPECT_EQ(j2["gbw_hz"], static_cast<double>(s2.gbw_hz));
  EXPECT_EQ(Schluessel(j2["opamp"]), (Liste{"model", "a0", "gbw_hz", "gbw_needed_hz", "predistorted", "db_ideal",
                                            "db_standard", "db_standard_not_predistorted", "phase_margin_deg"}));
  EXPECT_EQ(j2["opamp"]["model"], "single-pole");
  EXPECT_EQ(j2["opamp"]["a0"], 1e5);
  EXPECT_EQ(j2["opamp"]["gbw_hz"], j2["gbw_hz"]);  // the GBW needed, none given
  EXPECT_EQ(j2["opamp"]["predistorted"], false);
  EXPECT_EQ(j2["opamp"]["db_standard"], static_cast<double>(s2.db_op_norm));
  EXPECT_EQ(j2["opamp"]["phase_margin_deg"].size(), 1u);
  EXPECT_EQ(j2["monte_carlo"], nlohmann::ordered_json::parse(
                                   R"({"runs": 1000, "tol_r": 0.01, "tol_c": 0.05, "median_db": )" +
                                   j2["monte_carlo"]["median_db"].dump() + R"(, "p95_db": )" +
                                   j2["monte_carlo"]["p95_db"].dump() + "}"));
  EXPECT_EQ(j2["monte_carlo"]["median_db"], static_cast<double>(s2.mc_median_db));
  EXPECT_EQ(Schluessel(j2["tolerance"]), (Liste{"target_db", "shares", "needed", "p95_trimmed_db", "trimmable"}));
  EXPECT_EQ(j2["tolerance"]["target_db"], 0.05);
  ASSERT_EQ(j2["tolerance"]["shares"].size(), s2.bauteile.size());
  EXPECT_EQ(j2["tolerance"]["shares"][0]["name"], "R1");
  EXPECT_TRUE(j2["tolerance"]["needed"].is_object() || j2["tolerance"]["needed"].is_null());
  ASSERT_EQ(j2["parts"].size(), s2.bauteile.size());
  EXPECT_EQ(j2["parts"][0]["name"], "R1");
  const Bauteil& c1 = *BauteilNamens(s2, "C1");
  EXPECT_TRUE(std::find(j2["parts"].begin(), j2["parts"].end(),
                        nlohmann::ordered_json{{"name", "C1"},
                                               {"kind", "C"},
                                               {"ideal", static_cast<double>(c1.ideal)},
                                               {"value", static_cast<double>(c1.wert)}}) != j2["parts"].end())
      << j2.dump();
  EXPECT_EQ(NotizTexte(j2["notes"]), HinweisTexte(s2));

  // Order 1 at 1 MHz with a slow op-amp, R and C of different series, R0 given: warnings as codes.
  SchaltungsAufgabe A1 = Aufgabe(1, Topologie::lead, 0.97L, 2.45L, 0.245L);
  A1.fs = 1e6L, A1.reihe_r = Reihe::E96, A1.reihe_c = Reihe::E12, A1.r_pegel = 47.0e3L, A1.gbw_hz = 2e6L;
  const Schaltung s1 = SchaltungEntwerfen(A1);
  const nlohmann::ordered_json j1 = SchaltungJson(A1, s1, Entwurfsquelle::begrenzt);
  EXPECT_EQ(Schluessel(j1), (Liste{"fs",      "series",          "series_r",        "series_c",  "topology",
                                   "r0",      "r0_auto",         "design",          "parts",     "f_zero",
                                   "f_pole",  "f_zero_standard", "f_pole_standard", "db_ideal",  "db_standard",
                                   "gbw_hz",  "opamp",           "monte_carlo",     "tolerance", "notes",
                                   "warnings"}));
  EXPECT_EQ(j1["topology"], "lead");
  EXPECT_TRUE(j1["series"].is_null());
  EXPECT_EQ(j1["series_r"], "E96");
  EXPECT_EQ(j1["series_c"], "E12");
  EXPECT_EQ(j1["r0"], 47000.0);
  EXPECT_EQ(j1["r0_auto"], false);
  EXPECT_EQ(j1["design"]["source"], "bounded");
  EXPECT_EQ(j1["opamp"]["gbw_hz"], 2e6);
  EXPECT_EQ(j1["opamp"]["predistorted"], s1.vorverzerrt);
  EXPECT_EQ(j1["warnings"], nlohmann::ordered_json::parse(R"(["capacitor_below_100pF", "phase_margin_below_45deg"])"));
  // The notes end with the warnings, each with its code beside the words.
  ASSERT_GE(j1["notes"].size(), 2u);
  EXPECT_EQ(j1["notes"][j1["notes"].size() - 2]["code"], "capacitor_below_100pF");
  EXPECT_EQ(j1["notes"].back()["code"], "phase_margin_below_45deg");
  EXPECT_EQ(NotizTexte(j1["notes"]), HinweisTexte(s1));
  EXPECT_TRUE(j1["f_pole"].is_number());

  // Ideal op-amps: the model's figures null, the GBW needed still stated.
  SchaltungsAufgabe Ai = A2;
  Ai.opamp_ideal = true;
  const nlohmann::ordered_json ji = SchaltungJson(Ai, SchaltungEntwerfen(Ai), Entwurfsquelle::fenster);
  EXPECT_EQ(ji["opamp"]["model"], "ideal");
  EXPECT_TRUE(ji["opamp"]["a0"].is_null());
  EXPECT_TRUE(ji["opamp"]["gbw_hz"].is_null());
  EXPECT_EQ(ji["opamp"]["gbw_needed_hz"], j2["gbw_hz"]);
  EXPECT_EQ(ji["opamp"]["db_standard"], ji["db_standard"]);
  EXPECT_TRUE(ji["opamp"]["phase_margin_deg"].empty());

  // No circuit: no parts, no figures, the notes say why.
  const SchaltungsAufgabe A0 = Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L);
  const Schaltung s0 = SchaltungEntwerfen(A0);
  const nlohmann::ordered_json j0 = SchaltungJson(A0, s0, Entwurfsquelle::fenster);
  EXPECT_TRUE(j0["parts"].empty());
  for (const char* k : {"f_zero", "db_standard", "gbw_hz", "r0"}) EXPECT_TRUE(j0[k].is_null()) << k;
  EXPECT_TRUE(j0["monte_carlo"]["p95_db"].is_null());
  EXPECT_TRUE(j0["opamp"]["db_standard"].is_null());
  EXPECT_TRUE(j0["tolerance"]["needed"].is_null());
  EXPECT_EQ(NotizTexte(j0["notes"]), HinweisTexte(s0));
  ASSERT_FALSE(j0["notes"].empty());
  EXPECT_EQ(j0["notes"][0]["code"], HinweisCode(s0.hinweise.at(0).art));
  EXPECT_TRUE(j0["warnings"].empty());
}

// Codes are what a script matches on: every kind of note has its own.
TEST(SchaltungJson, EveryNoteKindHasItsOwnCode) {
  std::vector<std::string> codes;
  for (int i = 0; i <= static_cast<int>(Hinweisart::vorverzerrung_verworfen); ++i)
    codes.push_back(HinweisCode(static_cast<Hinweisart>(i)));
  for (int i = 0; i <= static_cast<int>(Warnungsart::phasenrand_unter_45); ++i)
    codes.push_back(WarnungsCode(static_cast<Warnungsart>(i)));
  for (const std::string& c : codes) EXPECT_FALSE(c.empty());
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

TEST(FsLesen, ThePlainNumberTakesTheUnitBesideIt) {
  const struct {
    const char* feld;
    const char* einheit;
    extended wert;  // 0: refused
  } faelle[] = {{"48", "kHz", 48000.0L}, {" 44.1 ", "kHz", 44100.0L}, {"48000", "Hz", 48000.0L},
                {"1", "MHz", 1e6L},      {"2.5e3", "Hz", 2500.0L},    {"1e-3", "kHz", 1.0L},
                {"10000", "MHz", 1e10L}, {"10001", "MHz", 0.0L},      {"48k", "Hz", 0.0L},
                {"", "kHz", 0.0L},       {"k", "kHz", 0.0L},
                // The German decimal comma, alone; with a point or as a thousands separator refused.
                {"4,8", "kHz", 4800.0L}, {" 44,1 ", "kHz", 44100.0L}, {",5", "MHz", 5e5L},
                {"2,5e3", "Hz", 2500.0L}, {"1,000", "kHz", 1000.0L},  {"4,8.1", "kHz", 0.0L},
                {"4.8,1", "kHz", 0.0L},  {"1,000,000", "Hz", 0.0L},   {"1.000.000", "Hz", 0.0L},
                {"48 000", "Hz", 0.0L},  {"48'000", "Hz", 0.0L},      {"4,,8", "kHz", 0.0L}};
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

// The reasons name the field and what is wrong: both separators, or a thousands separator.
TEST(FsLesen, SeparatorsThatLeaveTheDecimalsAGuessAreRefusedWithTheReason) {
  EXPECT_EQ(FsLesen("4,8.1", "kHz").grund,
            "f_s: nur Komma oder Punkt, nicht beide");
  EXPECT_EQ(GbwFeldLesen("1.000,5", "MHz").grund,
            "GBW: nur Komma oder Punkt, nicht beide");
  for (const char* feld : {"1,000,000", "1.000.000", "48 000", "48'000"})
    EXPECT_EQ(FsLesen(feld, "Hz").grund, "f_s: ohne Tausendertrennzeichen") << feld;
  const Feldwert gbw = GbwFeldLesen("2,5", "GHz");
  EXPECT_TRUE(gbw.ok);
  EXPECT_EQ(gbw.wert, 2.5e9L);
  // A blank between a number and a letter is no thousands separator: the reason stays the reader's.
  EXPECT_EQ(FsLesen("48 x", "kHz").grund.find("Tausender"), std::string::npos);
}

// Every frequency in Hz, kHz, MHz, GHz or THz, rounded to 4 digits before its unit is chosen.
TEST(FrequenzText, EveryFrequencyInAUnit) {
  const struct {
    extended hz;
    const char* text;
  } faelle[] = {{48000.0L, "48 kHz"},     {1234567.0L, "1.235 MHz"}, {999960.0L, "1 MHz"},
                {1.6e12L, "1.6 THz"},     {2.5e9L, "2.5 GHz"},       {999.96e9L, "1 THz"},
                {2.5e15L, "2500 THz"},    {1.2346e16L, "12350 THz"}, {1.0L, "1 Hz"},
                {0.5L, "0.5 Hz"},         {0.0L, "0 Hz"},            {1.0e13L, "10 THz"}};
  for (const auto& f : faelle) EXPECT_EQ(FrequenzText(f.hz), f.text) << static_cast<double>(f.hz);
}

}  // namespace
}  // namespace holdeq
