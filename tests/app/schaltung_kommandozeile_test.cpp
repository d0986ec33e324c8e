// The circuit's options of the executable (--fs, --series, --series-r, --series-c, --topology,
// --design, --gbw, --opamp, --r0, --target-db, --predistort, --netlist) refused before anything
// runs, the netlist and the design file's circuit of the final design, and the other outputs
// unchanged by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/entwurfswahl.h"
#include "app/schaltung_daten.h"
#include "app/schaltung_texte.h"
#include "design/minimax.h"
#include "programm_start.h"

namespace holdeq {
namespace {

using test::Lesen;
using SchaltungsKommandozeile = test::ProgrammStart;

// Runs the program with whole command lines and judges it by exit status, the two output texts and
// the files left in the test's directory. Refused lines have to end with status 2 before any file
// appears. For accepted lines the expectation is recomputed: AufgabeAusBericht turns the printed
// report and hand-written inputs into a task, SchaltungEntwerfen designs the circuit, and its
// netlist or JSON must equal the file. The report therefore has to come from the same run as the
// file it is compared with. Files stay in the directory between runs of one test, so names are
// either removed, overwritten on purpose or kept distinct.
TEST_F(SchaltungsKommandozeile, BadCircuitOptionsAreRefusedBeforeAnythingRuns) {
  // The directory listing before the first run is the reference for every case, so a file left
  // behind by one refusal would also fail the cases after it.
  const std::vector<std::string> vorher = Dateien();
  const struct {
    std::vector<std::string> argumente;
    // `genannt` is the piece of the message that names the option or the value at fault, `grund`
    // the reason given for it. Values are expected in quotes and with control characters escaped:
    // the argument 4, newline, 8 has to appear as "4\n8" with a visible backslash.
    std::string genannt, grund;
  } faelle[] = {
      {{"--netlist", "n.cir"}, "--netlist", "ohne --fs"},
      {{"--series", "E96"}, "--series", "ohne --fs"},
      {{"--topology", "mfb", "--png", "p.png"}, "--topology", "ohne --fs"},
      {{"--fs"}, "--fs", "ohne Wert"},
      {{"--fs", "--netlist", "n.cir"}, "\"--netlist\"", "ohne Wert"},
      {{"--fs", ""}, "--fs \"\"", "f_s fehlt"},
      {{"--fs", "abc"}, "\"abc\"", "keine Zahl"},
      {{"--fs", "48,5k"}, "\"48,5k\"", "Dezimalpunkt"},
      {{"--fs", "48kHz"}, "\"48kHz\"", "unerwartetes Zeichen"},
      {{"--fs", "4\n8"}, "\"4\\n8\"", "unerwartetes Zeichen"},
      {{"--fs", "0"}, "\"0\"", "größer als 0"},
      {{"--fs", "-48k"}, "\"-48k\"", "größer als 0"},
      {{"--fs", "0.5"}, "\"0.5\"", "zwischen 1 Hz und 10 GHz"},
      {{"--fs", "10.1G"}, "\"10.1G\"", "zwischen 1 Hz und 10 GHz"},
      {{"--fs", "48k", "--fs", "96k"}, "--fs", "doppelt"},
      {{"--fs", "48k", "--series", "E6"}, "\"E6\"", "unbekannte Reihe"},
      {{"--fs", "48k", "--series", "e24"}, "\"e24\"", "unbekannte Reihe"},
      {{"--fs", "48k", "--series"}, "--series", "ohne Wert"},
      {{"--fs", "48k", "--topology", "lead"}, "\"lead\"", "unbekannte Topologie"},
      {{"--fs", "48k", "--topology", "sk", "--topology", "mfb"}, "--topology", "doppelt"},
      {{"--fs", "48k", "--netlist"}, "--netlist", "ohne Dateinamen"},
      {{"--fs", "48k", "--netlist", "fehlt/n.cir"}, "\"fehlt/n.cir\"", "fehlt"},
      {{"--fs", "48k", "--netlist", "x.cir", "--png", "x.cir"}, "\"x.cir\"", "dieselbe Datei"},
      {{"--fs", "48k", "--trace", "x.cir", "--netlist", "./x.cir"}, "\"./x.cir\"", "dieselbe Datei"},
      {{"--fs", "48k", "--netlist", "a.cir", "--netlist", "b.cir"}, "--netlist", "doppelt"},
      {{"--design", "optimum", "--json", "e.json"}, "--design", "ohne --fs"},
      {{"--fs", "48k", "--design", "minimax"}, "\"minimax\"", "unbekannter Entwurf"},
      {{"--fs", "48k", "--design", "Window"}, "\"Window\"", "window|optimum"},
      {{"--fs", "48k", "--design"}, "--design", "ohne Wert"},
      {{"--fs", "48k", "--design", "window", "--design", "optimum"}, "--design", "doppelt"},
      {{"--fs", "48k", "--design", "k2"}, "\"k2\"", "unbekannter Entwurf"},
      {{"--gbw", "10M"}, "--gbw", "ohne --fs"},
      {{"--fs", "48k", "--gbw", "0"}, "\"0\"", "GBW muss größer als 0 sein"},
      {{"--fs", "48k", "--gbw", "20000G"}, "\"20000G\"", "GBW muss zwischen 1 Hz und 10 THz liegen"},
      {{"--fs", "48k", "--gbw", "10MHz"}, "\"10MHz\"", "unerwartetes Zeichen"},
      {{"--fs", "48k", "--gbw", "1M", "--gbw", "2M"}, "--gbw", "doppelt"},
      {{"--fs", "48k", "--opamp", "real"}, "\"real\"", "unbekanntes Modell"},
      {{"--fs", "48k", "--opamp", "ideal", "--gbw", "10M"}, "--gbw mit --opamp ideal", "single-pole"},
      {{"--opamp", "ideal"}, "--opamp", "ohne --fs"},
      {{"--fs", "48k", "--r0", "50"}, "\"50\"", "R0 muss zwischen 100 Ω und 1 MΩ liegen"},
      {{"--fs", "48k", "--r0", "Auto"}, "\"Auto\"", "R0 ist keine Zahl"},
      {{"--r0", "auto"}, "--r0", "ohne --fs"},
      {{"--fs", "48k", "--target-db", "0"}, "\"0\"", "Ziel muss größer als 0 sein"},
      {{"--fs", "48k", "--target-db", "0.05k"}, "\"0.05k\"", "unerwartetes Zeichen"},
      {{"--fs", "48k", "--target-db", "20"}, "\"20\"", "zwischen 0.001 und 10 dB"},
      {{"--target-db", "0.1"}, "--target-db", "ohne --fs"},
      {{"--fs", "48k", "--series-r", "E6"}, "\"E6\"", "unbekannte Reihe"},
      {{"--fs", "48k", "--series-c"}, "--series-c", "ohne Wert"},
      {{"--series-c", "E12"}, "--series-c", "ohne --fs"},
      {{"--fs", "48k", "--predistort", "off"}, "--predistort ohne --gbw", "--gbw HZ"},
      {{"--fs", "48k", "--gbw", "1M", "--predistort", "ja"}, "\"ja\"", "weder on noch off"},
  };
  for (const auto& f : faelle) {
    // An action stands in front of the options under test, so there is something to replay when
    // the refusal comes.
    std::vector<std::string> argumente{"--headless", "select:RG_Ordnung:1"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const auto r = Starten(argumente);
    SCOPED_TRACE(f.genannt + " " + f.grund);
    // Status 2 stands for a command line refused as such; a design that turns out impossible only
    // after the replay ends with 3, as the last run of DesignOptimumBuildsTheCircuitOfTheOptimum
    // shows.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.aus, "");
    // Exactly one line break means a one-line message. This is also why a newline inside a value
    // must be escaped: printed raw, it would make the count 2.
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_NE(r.fehler.find(f.genannt), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find(f.grund), std::string::npos) << r.fehler;
    // Whatever the reason, the message must also contain the word that introduces what is
    // permitted.
    EXPECT_NE(r.fehler.find("erlaubt"), std::string::npos) << r.fehler;
    // Neither the netlist nor an output such as p.png, asked for in the same command line, may
    // have been created.
    EXPECT_EQ(Dateien(), vorher);
  }
}

// The design after the last action, read back from --report (its reals are exact), and the task
// the program builds from it with inputs `e`: an order-1 design whose |a| exceeds 10·|b| gives way to
// the minimax optimum under that bound, as the window's. `quelle` receives where it comes from.
SchaltungsAufgabe AufgabeAusBericht(const std::string& bericht, const SchaltungsEingaben& e,
                                    Entwurfsquelle* quelle = nullptr) {
  // A key that occurs several times in the report keeps its last value, since later matches
  // overwrite earlier ones.
  std::map<std::string, std::string> werte;
  // Picks out lines of the form "key = value": "koeff[2] = 0.67" gives the key koeff[2] and the
  // value 0.67. Values containing blanks do not match and are passed over.
  const std::regex zeile(R"(([a-z\[\]0-9]+) = (\S+)\n)");
  for (std::sregex_iterator it(bericht.begin(), bericht.end(), zeile), ende; it != ende; ++it)
    werte[(*it)[1]] = (*it)[2];
  SchaltungsAufgabe A;
  // at() throws when the report lacks the key, so a changed report format fails the test instead
  // of yielding a task full of zeros.
  A.ordnung = std::stoi(werte.at("ordnung"));
  // koeff[1], koeff[2] and koeff[3] are K, a and b in this order. strtold reads them as long
  // double; going through double could round them and change the last digits of the expected
  // netlist.
  A.k.K = std::strtold(werte.at("koeff[1]").c_str(), nullptr);
  A.k.a = std::strtold(werte.at("koeff[2]").c_str(), nullptr);
  A.k.b = std::strtold(werte.at("koeff[3]").c_str(), nullptr);
  A.fmax = std::strtold(werte.at("fmax").c_str(), nullptr);
  // What the report does not supply is taken from the inputs: f_s, the series and the operational
  // amplifier's data.
  A.fs = e.fs, A.reihe_r = e.reihe_r, A.reihe_c = e.reihe_c;
  // Order 1 is built as the lead stage whatever topology was asked for. A case may thus pass mfb,
  // end with order 1 and still expect a lead circuit.
  A.topologie = A.ordnung == 1 ? Topologie::lead : e.topologie;
  A.r_pegel = e.r_pegel, A.opamp_ideal = e.opamp_ideal, A.gbw_hz = e.gbw_hz, A.vorverzerren = e.vorverzerren;
  A.ziel_db = e.ziel_db;
  if (quelle) *quelle = Entwurfsquelle::fenster;
  // Written as a product so that b = 0 needs no division: any a other than 0 then exceeds the
  // bound. With a = 2 and b = 0.3 the limit is 3 and the design stays; with b = 0.1 it is 1 and
  // the design is replaced. A ratio of exactly 10 stays.
  if (A.ordnung == 1 && std::fabs(A.k.a) > 10.0L * std::fabs(A.k.b)) {
    MinimaxSchranken schranken;
    schranken.a_durch_b_max = 10.0L;
    // Replaces the coefficients only; order, band edge and the inputs set above remain. The band
    // edge must already be in A, because the optimum is computed for it.
    KoeffizientenSetzen(A, MinimaxOptimumUnter(1, A.fmax, schranken).k);
    if (quelle) *quelle = Entwurfsquelle::begrenzt;
  }
  return A;
}

// The inputs: f_s, both series, the topology, then what `aendern` sets.
SchaltungsEingaben Eingaben(extended fs, Reihe r, Topologie t, void (*aendern)(SchaltungsEingaben&) = nullptr) {
  SchaltungsEingaben e;
  // One series for resistors and capacitors alike, as --series sets it.
  e.fs = fs, e.reihe_r = e.reihe_c = r, e.topologie = t;
  // Runs last so that it can override one of the values just set, for example the capacitor series
  // alone. Being a plain function pointer, it accepts only lambdas without captures.
  if (aendern) aendern(e);
  return e;
}

// Actions and circuit options, and the inputs they must give the circuit.
struct Fall {
  std::vector<std::string> argumente;
  // Written out by hand beside the arguments and not parsed from them, so an option read wrongly
  // shows up as a different circuit.
  SchaltungsEingaben eingaben;
};

// "--headless", the case's arguments, then `ausgaben`.
std::vector<std::string> Aufruf(const Fall& f, std::initializer_list<std::string> ausgaben) {
  std::vector<std::string> a{"--headless"};
  a.insert(a.end(), f.argumente.begin(), f.argumente.end());
  // The outputs come last; the netlist test uses this when it takes the file name from the end of
  // the list for its trace.
  a.insert(a.end(), ausgaben);
  return a;
}

TEST_F(SchaltungsKommandozeile, NetlistIsTheLibrarysForTheFinalDesign) {
  using T = Topologie;
  // The cases cover several spellings of f_s (44.1k is 44100, 2.5e3 is 2500, 10G is 1e10) and mix
  // actions with options in either order. In the fifth an action follows the options, and the
  // report alone decides which design is expected.
  const Fall faelle[] = {
      {{"--fs", "48000"}, Eingaben(48000.0L, Reihe::E24, T::sk)},
      {{"select:CB_fmax:4", "--fs", "44.1k", "--series", "E12"}, Eingaben(44100.0L, Reihe::E12, T::sk)},
      {{"select:RG_Ordnung:1", "--fs", "1M", "--series", "exakt"}, Eingaben(1e6L, Reihe::exakt, T::sk)},
      {{"select:RG_Ordnung:1", "select:CB_fmax:7", "--topology", "mfb", "--series", "E96", "--fs", "2.5e3"},
       Eingaben(2500.0L, Reihe::E96, T::mfb)},
      {{"select:RG_Ordnung:1", "--fs", "10G", "--topology", "mfb", "click:Button1", "select:RG_Ordnung:0"},
       Eingaben(1e10L, Reihe::E24, T::mfb)},
      {{"select:RG_Ordnung:1", "--fs", "48k", "--gbw", "20M", "--series-c", "E12", "--r0", "4.7k"},
       Eingaben(48000.0L, Reihe::E24, T::sk,
                [](SchaltungsEingaben& e) { e.gbw_hz = 20e6L, e.reihe_c = Reihe::E12, e.r_pegel = 4700.0L; })},
      {{"--fs", "48k", "--series", "E48", "--series-r", "E96", "--gbw", "5M", "--predistort", "off", "--target-db",
        "0.2"},
       Eingaben(48000.0L, Reihe::E48, T::sk,
                [](SchaltungsEingaben& e) {
                  // --series E48 sets both series and --series-r then replaces the resistors' one,
                  // so the capacitors stay at E48.
                  e.reihe_r = Reihe::E96, e.gbw_hz = 5e6L, e.vorverzerren = false, e.ziel_db = 0.2L;
                })},
      {{"select:RG_Ordnung:1", "--fs", "96k", "--opamp", "ideal", "--r0", "auto"},
       Eingaben(96000.0L, Reihe::E24, T::sk, [](SchaltungsEingaben& e) { e.opamp_ideal = true; })},
  };
  for (const auto& f : faelle) {
    const std::vector<std::string> argumente = Aufruf(f, {"--report", "--netlist", "n.cir"});
    // The netlist carries the day's date. It is taken before and after the run and either is
    // accepted, as midnight may fall in between.
    const std::string vorher = HeutigesDatum();
    const auto r = Starten(argumente);
    const std::string nachher = HeutigesDatum();
    SCOPED_TRACE(argumente.back() + " " + f.argumente.front());
    // Without a successful run there is neither a report to parse nor a netlist to read, so the
    // test stops here.
    ASSERT_EQ(r.status, 0) << r.fehler;
    EXPECT_EQ(r.fehler, "");
    const SchaltungsAufgabe A = AufgabeAusBericht(r.aus, f.eingaben);
    const Schaltung s = SchaltungEntwerfen(A);
    const std::string text = Lesen(dir / "n.cir");
    EXPECT_TRUE(text == NetzlisteText(A, s, vorher) || text == NetzlisteText(A, s, nachher)) << text;
    // The operational amplifier is a subcircuit only in the single-pole model; with the ideal one
    // the text must contain no .subckt. The two sides are equal exactly when absence and ideal go
    // together.
    EXPECT_EQ(text.find(".subckt") == std::string::npos, f.eingaben.opamp_ideal);
    EXPECT_EQ(Dateien(), std::vector<std::string>{"n.cir"});
    // Removed so that the next case cannot pass on the old file.
    std::filesystem::remove(dir / "n.cir");
  }
}

// --json with --fs: the design file carries the library's circuit of the final design as "circuit",
// after the keys it has without --fs.
TEST_F(SchaltungsKommandozeile, DesignFileCarriesTheCircuitWithFs) {
  const auto ohne = Starten({"--headless", "--json", "ohne.json"});
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  const nlohmann::ordered_json entwurf = nlohmann::ordered_json::parse(Lesen(dir / "ohne.json"));
  // Without --fs there is no circuit, so the key must be absent altogether, not merely empty.
  EXPECT_FALSE(entwurf.contains("circuit"));
  const Fall faelle[] = {
      {{"--fs", "48k"}, Eingaben(48000.0L, Reihe::E24, Topologie::sk)},
      {{"select:RG_Ordnung:1", "select:CB_fmax:1", "--fs", "1M", "--series", "E96", "--topology", "mfb"},
       Eingaben(1e6L, Reihe::E96, Topologie::mfb)},
      {{"select:RG_Ordnung:1", "--fs", "48k", "--gbw", "30M", "--target-db", "0.1"},
       Eingaben(48000.0L, Reihe::E24, Topologie::sk,
                [](SchaltungsEingaben& e) { e.gbw_hz = 30e6L, e.ziel_db = 0.1L; })},
  };
  for (const auto& f : faelle) {
    const auto r = Starten(Aufruf(f, {"--report", "--json", "mit.json"}));
    SCOPED_TRACE(f.argumente.back());
    ASSERT_EQ(r.status, 0) << r.fehler;
    // Left unset here; AufgabeAusBericht writes it on both of its paths, first as the window's
    // design and then, if the bound applies, as the limited one.
    Entwurfsquelle quelle;
    const SchaltungsAufgabe A = AufgabeAusBericht(r.aus, f.eingaben, &quelle);
    nlohmann::ordered_json mit = nlohmann::ordered_json::parse(Lesen(dir / "mit.json"));
    // Has to stop the test: indexing a missing key below would insert it as null at the end, and
    // the check for the last key would then pass by itself.
    ASSERT_TRUE(mit.contains("circuit"));
    EXPECT_EQ(mit["circuit"], SchaltungJson(A, SchaltungEntwerfen(A), quelle));
    // ordered_json keeps the keys in the order of the file, so the last element is the last key
    // written.
    EXPECT_EQ(std::prev(mit.end()).key(), "circuit");
  }
}

// --design optimum: the netlist and the design file's circuit are those of the minimax optimum of
// the final order and band edge (for order 1 the optimum under the bound |a|/|b| <= 10);
// --design window is the default; --design k1 where K is within 0.01 dB of 1.
TEST_F(SchaltungsKommandozeile, DesignOptimumBuildsTheCircuitOfTheOptimum) {
  for (const char* ordnung : {"select:RG_Ordnung:0", "select:RG_Ordnung:1"}) {
    SCOPED_TRACE(ordnung);
    const std::vector<std::string> aktionen{"--headless", ordnung, "select:CB_fmax:1", "--fs", "48k", "--report"};
    // Copies the common arguments for each run, so that options of one run do not leak into the
    // next.
    auto mit = [&](std::vector<std::string> weitere) {
      std::vector<std::string> a = aktionen;
      a.insert(a.end(), weitere.begin(), weitere.end());
      return Starten(a);
    };
    const std::string vorher = HeutigesDatum();
    const auto r = mit({"--design", "optimum", "--json", "opt.json", "--netlist", "opt.cir"});
    const std::string nachher = HeutigesDatum();
    ASSERT_EQ(r.status, 0) << r.fehler;
    // Only order, band edge and inputs of this task survive; its coefficients are those of the
    // window and are overwritten below.
    SchaltungsAufgabe A = AufgabeAusBericht(r.aus, Eingaben(48000.0L, Reihe::E24, Topologie::sk));
    const bool erste = A.ordnung == 1;
    MinimaxSchranken schranken;
    // The bound applies to order 1 alone. For order 2 the limits stay as constructed.
    if (erste) schranken.a_durch_b_max = 10.0L;
    KoeffizientenSetzen(A, MinimaxOptimumUnter(A.ordnung, A.fmax, schranken).k);
    const Schaltung s = SchaltungEntwerfen(A);
    const auto j = nlohmann::ordered_json::parse(Lesen(dir / "opt.json"));
    // For order 1 the source is the limited design even though the optimum was asked for, because
    // the bound was in force when it was computed.
    EXPECT_EQ(j["circuit"], SchaltungJson(A, s, erste ? Entwurfsquelle::begrenzt : Entwurfsquelle::optimum));
    const std::string netzliste = Lesen(dir / "opt.cir");
    EXPECT_TRUE(netzliste == NetzlisteText(A, s, vorher) || netzliste == NetzlisteText(A, s, nachher)) << netzliste;

    ASSERT_EQ(mit({"--json", "vorgabe.json"}).status, 0);
    ASSERT_EQ(mit({"--design", "window", "--json", "fenster.json"}).status, 0);
    // Compared as bytes: naming the default explicitly must not alter anything in the file.
    EXPECT_EQ(Lesen(dir / "fenster.json"), Lesen(dir / "vorgabe.json"));
    // Order 1: both designs exceed the bound and give way to the same optimum within it.
    const auto fenster = nlohmann::ordered_json::parse(Lesen(dir / "fenster.json"))["circuit"];
    if (erste) {
      EXPECT_EQ(fenster, j["circuit"]);
    } else {
      // Guards the comparison above: if --design were ignored, the optimum's circuit and the
      // window's would be the same for order 2.
      EXPECT_NE(fenster, j["circuit"]);
    }
  }
  // Order 2 at f_max 0.5: K = 1.00098, 0.0085 dB from 1; --design k1 drops the gain stage.
  const auto k1 = Starten({"--headless", "select:RG_Ordnung:1", "--fs", "48k", "--design", "k1", "--json", "k1.json"});
  ASSERT_EQ(k1.status, 0) << k1.fehler;
  const auto j = nlohmann::ordered_json::parse(Lesen(dir / "k1.json"))["circuit"];
  EXPECT_EQ(j["design"]["source"], "k1");
  // K must be exactly 1, not the 1.00098 of the window's design rounded for display.
  EXPECT_EQ(j["design"]["K"], 1.0);
  // R4 and R3 set the gain of the output stage, K = 1 + R4/R3, so a circuit without that stage has
  // no R4.
  for (const auto& teil : j["parts"]) EXPECT_NE(teil["name"], "R4");
  // At f_max 0.45 K is 0.0373 dB from 1: no such design, and the run says why.
  const auto ohne = Starten({"--headless", "select:RG_Ordnung:1", "select:CB_fmax:1", "--fs", "48k", "--design", "k1",
                             "--netlist", "k1.cir"});
  // The option itself is valid, and whether such a design exists depends on the order and band
  // edge reached by the actions; hence status 3 and not the 2 of a refused command line.
  EXPECT_EQ(ohne.status, 3);
  EXPECT_NE(ohne.fehler.find("ohne Verstärkerstufe nur"), std::string::npos) << ohne.fehler;
}

// The circuit's options change nothing of what the replay writes besides the netlist.
TEST_F(SchaltungsKommandozeile, OtherOutputsStayByteIdentical) {
  // Report, trace and picture together cover what the replay writes here, with a click on the
  // colour inversion to make the picture differ from the one at start.
  const std::vector<std::string> aktionen{"--headless", "select:RG_Ordnung:1", "click:B_invertieren", "--report",
                                          "--trace", "t.txt", "--png", "p.png"};
  const auto ohne = Starten(aktionen);
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  // Read into memory now, because the second run writes to the same two names.
  const std::string spur = Lesen(dir / "t.txt"), bild = Lesen(dir / "p.png");
  std::vector<std::string> mit = aktionen;
  mit.insert(mit.end(), {"--fs", "96k", "--series", "E48", "--topology", "mfb", "--netlist", "n.cir"});
  const auto r = Starten(mit);
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.aus, ohne.aus);
  EXPECT_EQ(Lesen(dir / "t.txt"), spur);
  EXPECT_EQ(Lesen(dir / "p.png"), bild);
  // Shows that the options did take effect: the netlist is that of the multiple-feedback circuit.
  // Without this, equal outputs could also mean that the options were dropped.
  EXPECT_NE(Lesen(dir / "n.cir").find("Mehrfach-Gegenkopplung"), std::string::npos);
}

}  // namespace
}  // namespace holdeq
