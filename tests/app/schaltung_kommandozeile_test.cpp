// The circuit's options of the executable: --fs, --series, --topology and --netlist refused
// before anything runs, the netlist and the design file's circuit of the final design, and the
// other outputs unchanged by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/entwurfswahl.h"
#include "app/schaltung_daten.h"
#include "app/schaltung_texte.h"
#include "programm_start.h"

namespace holdeq {
namespace {

using test::Lesen;
using SchaltungsKommandozeile = test::ProgrammStart;

TEST_F(SchaltungsKommandozeile, BadCircuitOptionsAreRefusedBeforeAnythingRuns) {
  const std::vector<std::string> vorher = Dateien();
  const struct {
    std::vector<std::string> argumente;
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
  };
  for (const auto& f : faelle) {
    std::vector<std::string> argumente{"--headless", "select:RG_Ordnung:1"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const auto r = Starten(argumente);
    SCOPED_TRACE(f.genannt + " " + f.grund);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.aus, "");
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_NE(r.fehler.find(f.genannt), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find(f.grund), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find("erlaubt"), std::string::npos) << r.fehler;
    EXPECT_EQ(Dateien(), vorher);
  }
}

// The design after the last action, read back from --report (its reals are exact).
SchaltungsAufgabe AufgabeAusBericht(const std::string& bericht, extended fs, Reihe r, Topologie t) {
  std::map<std::string, std::string> werte;
  const std::regex zeile(R"(([a-z\[\]0-9]+) = (\S+)\n)");
  for (std::sregex_iterator it(bericht.begin(), bericht.end(), zeile), ende; it != ende; ++it)
    werte[(*it)[1]] = (*it)[2];
  SchaltungsAufgabe A;
  A.ordnung = std::stoi(werte.at("ordnung"));
  A.K = std::strtold(werte.at("koeff[1]").c_str(), nullptr);
  A.a = std::strtold(werte.at("koeff[2]").c_str(), nullptr);
  A.b = std::strtold(werte.at("koeff[3]").c_str(), nullptr);
  A.fmax = std::strtold(werte.at("fmax").c_str(), nullptr);
  A.fs = fs, A.reihe = r, A.topologie = A.ordnung == 1 ? Topologie::lead : t;
  return A;
}

// Actions and circuit options, and the inputs they must give the circuit.
struct Fall {
  std::vector<std::string> argumente;
  extended fs;
  Reihe reihe;
  Topologie topologie;
};

// "--headless", the case's arguments, then `ausgaben`.
std::vector<std::string> Aufruf(const Fall& f, std::initializer_list<std::string> ausgaben) {
  std::vector<std::string> a{"--headless"};
  a.insert(a.end(), f.argumente.begin(), f.argumente.end());
  a.insert(a.end(), ausgaben);
  return a;
}

TEST_F(SchaltungsKommandozeile, NetlistIsTheLibrarysForTheFinalDesign) {
  const Fall faelle[] = {
      {{"--fs", "48000"}, 48000.0L, Reihe::E24, Topologie::sk},
      {{"select:CB_fmax:4", "--fs", "44.1k", "--series", "E12"}, 44100.0L, Reihe::E12, Topologie::sk},
      {{"select:RG_Ordnung:1", "--fs", "1M", "--series", "exakt"}, 1e6L, Reihe::exakt, Topologie::sk},
      {{"select:RG_Ordnung:1", "select:CB_fmax:7", "--topology", "mfb", "--series", "E96", "--fs", "2.5e3"}, 2500.0L,
       Reihe::E96, Topologie::mfb},
      {{"select:RG_Ordnung:1", "--fs", "10G", "--topology", "mfb", "click:Button1", "select:RG_Ordnung:0"}, 1e10L,
       Reihe::E24, Topologie::mfb},
  };
  for (const auto& f : faelle) {
    const std::vector<std::string> argumente = Aufruf(f, {"--report", "--netlist", "n.cir"});
    const std::string vorher = HeutigesDatum();
    const auto r = Starten(argumente);
    const std::string nachher = HeutigesDatum();
    SCOPED_TRACE(argumente.back() + " " + f.argumente.front());
    ASSERT_EQ(r.status, 0) << r.fehler;
    EXPECT_EQ(r.fehler, "");
    const SchaltungsAufgabe A = AufgabeAusBericht(r.aus, f.fs, f.reihe, f.topologie);
    const Schaltung s = SchaltungEntwerfen(A);
    const std::string text = Lesen(dir / "n.cir");
    EXPECT_TRUE(text == NetzlisteText(A, s, vorher) || text == NetzlisteText(A, s, nachher)) << text;
    EXPECT_EQ(Dateien(), std::vector<std::string>{"n.cir"});
    std::filesystem::remove(dir / "n.cir");
  }
}

// --json with --fs: the design file carries the library's circuit of the final design as "circuit",
// after the keys it has without --fs.
TEST_F(SchaltungsKommandozeile, DesignFileCarriesTheCircuitWithFs) {
  const auto ohne = Starten({"--headless", "--json", "ohne.json"});
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  const nlohmann::ordered_json entwurf = nlohmann::ordered_json::parse(Lesen(dir / "ohne.json"));
  EXPECT_FALSE(entwurf.contains("circuit"));
  const Fall faelle[] = {
      {{"--fs", "48k"}, 48000.0L, Reihe::E24, Topologie::sk},
      {{"select:RG_Ordnung:1", "select:CB_fmax:1", "--fs", "1M", "--series", "E96", "--topology", "mfb"}, 1e6L,
       Reihe::E96, Topologie::mfb},
  };
  for (const auto& f : faelle) {
    const auto r = Starten(Aufruf(f, {"--report", "--json", "mit.json"}));
    SCOPED_TRACE(f.argumente.back());
    ASSERT_EQ(r.status, 0) << r.fehler;
    const SchaltungsAufgabe A = AufgabeAusBericht(r.aus, f.fs, f.reihe, f.topologie);
    nlohmann::ordered_json mit = nlohmann::ordered_json::parse(Lesen(dir / "mit.json"));
    ASSERT_TRUE(mit.contains("circuit"));
    EXPECT_EQ(mit["circuit"], SchaltungJson(A, SchaltungEntwerfen(A)));
    EXPECT_EQ(std::prev(mit.end()).key(), "circuit");
  }
}

// --design optimum: the netlist and the design file's circuit are those of the minimax optimum of
// the final order and band edge (started from the final design); --design window is the default.
TEST_F(SchaltungsKommandozeile, DesignOptimumBuildsTheCircuitOfTheOptimum) {
  for (const char* ordnung : {"select:RG_Ordnung:0", "select:RG_Ordnung:1"}) {
    SCOPED_TRACE(ordnung);
    const std::vector<std::string> aktionen{"--headless", ordnung, "select:CB_fmax:1", "--fs", "48k", "--report"};
    auto mit = [&](std::vector<std::string> weitere) {
      std::vector<std::string> a = aktionen;
      a.insert(a.end(), weitere.begin(), weitere.end());
      return Starten(a);
    };
    const std::string vorher = HeutigesDatum();
    const auto r = mit({"--design", "optimum", "--json", "opt.json", "--netlist", "opt.cir"});
    const std::string nachher = HeutigesDatum();
    ASSERT_EQ(r.status, 0) << r.fehler;
    SchaltungsAufgabe A = AufgabeAusBericht(r.aus, 48000.0L, Reihe::E24, Topologie::sk);
    const Koeffizienten start{A.K, A.a, A.b};
    KoeffizientenSetzen(A, MinimaxOptimum(A.ordnung, A.fmax, std::span<const Koeffizienten>(&start, 1)).k);
    const Schaltung s = SchaltungEntwerfen(A);
    const auto j = nlohmann::ordered_json::parse(Lesen(dir / "opt.json"));
    EXPECT_EQ(j["circuit"], SchaltungJson(A, s));
    const std::string netzliste = Lesen(dir / "opt.cir");
    EXPECT_TRUE(netzliste == NetzlisteText(A, s, vorher) || netzliste == NetzlisteText(A, s, nachher)) << netzliste;

    ASSERT_EQ(mit({"--json", "vorgabe.json"}).status, 0);
    ASSERT_EQ(mit({"--design", "window", "--json", "fenster.json"}).status, 0);
    EXPECT_EQ(Lesen(dir / "fenster.json"), Lesen(dir / "vorgabe.json"));
    EXPECT_NE(nlohmann::ordered_json::parse(Lesen(dir / "fenster.json"))["circuit"], j["circuit"]);
  }
}

// The circuit's options change nothing of what the replay writes besides the netlist.
TEST_F(SchaltungsKommandozeile, OtherOutputsStayByteIdentical) {
  const std::vector<std::string> aktionen{"--headless", "select:RG_Ordnung:1", "click:B_invertieren", "--report",
                                          "--trace", "t.txt", "--png", "p.png"};
  const auto ohne = Starten(aktionen);
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  const std::string spur = Lesen(dir / "t.txt"), bild = Lesen(dir / "p.png");
  std::vector<std::string> mit = aktionen;
  mit.insert(mit.end(), {"--fs", "96k", "--series", "E48", "--topology", "mfb", "--netlist", "n.cir"});
  const auto r = Starten(mit);
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.aus, ohne.aus);
  EXPECT_EQ(Lesen(dir / "t.txt"), spur);
  EXPECT_EQ(Lesen(dir / "p.png"), bild);
  EXPECT_NE(Lesen(dir / "n.cir").find("Mehrfach-Gegenkopplung"), std::string::npos);
}

}  // namespace
}  // namespace holdeq
