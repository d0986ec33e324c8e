// The exports in the program: the curve data read back against the chart's samples and its band
// test, the numbers in any locale, the design file against --report, and the SVG rendered
// against the PNG of the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/kontextmenue.h"
#include "app/version.h"
#include "chart/anzeigen.h"
#include "design/minimax.h"
#include "platform/png.h"
#include "programm_lauf.h"
#include "programm_start.h"
#include "support/deutsche_locale.h"
#include "support/svg_pruefung.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream s(text);
  for (std::string zeile; std::getline(s, zeile);) z.push_back(zeile);
  return z;
}

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> f(1);
  for (char c : zeile) {
    if (c == ',')
      f.emplace_back();
    else
      f.back().push_back(c);
  }
  return f;
}

// For each frequency range and band edge of the controls: each row holds the chart's sample as
// the nearest double, and the rows marked in_band are those of the band test, up to
// round(1000 · fmax / fo), whose largest |g_ges − 1| is the readout's maxfehler.
TEST(Kurven, EachRowIsTheChartsSampleAndInBandIsTheBandTest) {
  ProgrammLauf lauf(1920, 1080, false);
  for (int k = 0; k < 3; ++k) {
    Form1->CB_fo->UserSelect(k);
    for (int b = 0; b < 9; ++b) {
      Form1->CB_fmax->UserSelect(b);
      SCOPED_TRACE("fo " + std::to_string(static_cast<double>(Z().fo)) + ", fmax " + std::to_string(static_cast<double>(Z().fmax)));
      const std::string csv = KurvenCsv(Z());
      ASSERT_EQ(csv.find('\r'), std::string::npos);
      const std::vector<std::string> z = Zeilen(csv);
      ASSERT_EQ(z.size(), 1002u);
      EXPECT_EQ(z[0], "f_fs,g_sh,g_entz,g_ges,in_band");
      int imBand = 0;
      extended groessterFehler = -1.0L;
      for (int i = 0; i <= 1000; ++i) {
        const std::vector<std::string> f = Felder(z[static_cast<std::size_t>(i) + 1]);
        ASSERT_EQ(f.size(), 5u) << z[static_cast<std::size_t>(i) + 1];
        const extended g = Z().g_entz[i] * Z().g_sh[i];
        EXPECT_EQ(std::strtod(f[0].c_str(), nullptr), static_cast<double>(static_cast<extended>(i) * Z().fo / 1000.0L)) << i;
        EXPECT_EQ(std::strtod(f[1].c_str(), nullptr), static_cast<double>(Z().g_sh[i])) << i;
        EXPECT_EQ(std::strtod(f[2].c_str(), nullptr), static_cast<double>(Z().g_entz[i])) << i;
        EXPECT_EQ(std::strtod(f[3].c_str(), nullptr), static_cast<double>(g)) << i;
        ASSERT_TRUE(f[4] == "1" || f[4] == "0") << f[4];
        if (f[4] == "1") {
          EXPECT_EQ(imBand, i) << "the band rows are not the first ones";
          ++imBand;
          groessterFehler = std::max(groessterFehler, std::fabs(g - 1.0L));
        }
      }
      EXPECT_EQ(imBand, std::min(1000, static_cast<int>(std::lround(static_cast<double>(1000 * Z().fmax / Z().fo)))) + 1);
      EXPECT_EQ(groessterFehler, Z().maxfehler);
    }
  }
}

// A locale with a decimal comma (as a desktop dialog may set one) changes no exported number.
TEST(Kurven, NumbersKeepThePointInAGermanLocale) {
  const std::string dir = test::GermanLocaleDir();
  if (dir.empty()) GTEST_SKIP() << "keine deutsche Locale erzeugbar";
  ProgrammLauf lauf(1920, 1080, false);
  Form1->RG_Ordnung->UserSelect(1);
  const std::string csv = KurvenCsv(Z()), json = JsonText(EntwurfJson(Z())), zeile = Koeffizientenzeile(Z());
  setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  const std::string deutsch[] = {KurvenCsv(Z()), JsonText(EntwurfJson(Z())), Koeffizientenzeile(Z())};
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_STREQ(probe, "0,5");  // the locale was in force
  EXPECT_EQ(deutsch[0], csv);
  EXPECT_EQ(deutsch[1], json);
  EXPECT_EQ(deutsch[2], zeile);
}

using Entwurfsdatei = test::ProgrammStart;

// The lines "name = value" of --report by name.
std::map<std::string, std::string> Bericht(const std::string& aus) {
  std::map<std::string, std::string> bericht;
  for (const std::string& z : Zeilen(aus)) bericht[z.substr(0, z.find(" = "))] = z.substr(z.find(" = ") + 3);
  return bericht;
}

// Every value of the design file against the report of the same run: the exact strings equal,
// the numbers the nearest doubles of the report's 80-bit values; keys in the documented order.
TEST_F(Entwurfsdatei, MatchesTheReport) {
  const auto r = Starten({"--headless", "select:CB_fmax:3", "select:RG_Ordnung:1", "click:B_invertieren", "--report",
                          "--json", "entwurf.json"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  std::map<std::string, std::string> bericht = Bericht(r.aus);
  const std::string text = test::Lesen(dir / "entwurf.json");
  ASSERT_EQ(text.back(), '\n');
  const auto j = nlohmann::ordered_json::parse(text);

  auto schluessel = [](const nlohmann::ordered_json& o) {
    std::vector<std::string> k;
    for (const auto& [name, wert] : o.items()) k.push_back(name);
    return k;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(schluessel(j), (V{"program", "version", "inputs", "design", "error", "exact", "optimum"}));
  EXPECT_EQ(schluessel(j["inputs"]), (V{"fmax", "fo", "gmax", "gmin", "order", "inverted", "df"}));
  EXPECT_EQ(schluessel(j["design"]), (V{"K", "a", "b", "restwert"}));
  EXPECT_EQ(schluessel(j["error"]), (V{"maxfehler", "db_without", "db_with"}));
  EXPECT_EQ(schluessel(j["exact"]), (V{"fmax", "fo", "gmax", "gmin", "df", "K", "a", "b", "restwert", "maxfehler"}));

  EXPECT_EQ(j["program"], "holdeq");
  EXPECT_EQ(j["version"], kVersion);
  EXPECT_EQ(j["inputs"]["order"], 2);
  EXPECT_EQ(j["inputs"]["inverted"], true);
  EXPECT_EQ(bericht["ordnung"], "2");
  const std::pair<const char*, nlohmann::ordered_json::json_pointer> werte[] = {
      {"fmax", "/inputs/fmax"_json_pointer},     {"fo", "/inputs/fo"_json_pointer},
      {"gmax", "/inputs/gmax"_json_pointer},     {"gmin", "/inputs/gmin"_json_pointer},
      {"df", "/inputs/df"_json_pointer},         {"koeff[1]", "/design/K"_json_pointer},
      {"koeff[2]", "/design/a"_json_pointer},    {"koeff[3]", "/design/b"_json_pointer},
      {"restwert", "/design/restwert"_json_pointer}, {"maxfehler", "/error/maxfehler"_json_pointer}};
  const std::map<std::string, std::string> exaktName = {{"koeff[1]", "K"}, {"koeff[2]", "a"}, {"koeff[3]", "b"}};
  for (const auto& [name, zeiger] : werte) {
    SCOPED_TRACE(name);
    const std::string& wert = bericht.at(name);
    const auto e = exaktName.count(name) ? exaktName.at(name) : std::string(name);
    EXPECT_EQ(j["exact"][e], wert);
    EXPECT_EQ(j.at(zeiger).get<double>(), static_cast<double>(std::strtold(wert.c_str(), nullptr)));
  }
  EXPECT_EQ(j["error"]["db_without"].get<double>(),
            static_cast<double>(FehlerOhneEntzerrer(std::strtold(bericht["fmax"].c_str(), nullptr))));
  EXPECT_EQ(j["error"]["db_with"].get<double>(),
            static_cast<double>(FehlerMitEntzerrer(std::strtold(bericht["maxfehler"].c_str(), nullptr))));
}

// "optimum": the optimiser's result for the final order and band edge, with its extremes in rising
// f from one band end to the other.
TEST_F(Entwurfsdatei, CarriesTheOptimumOfTheFinalOrderAndBandEdge) {
  for (const char* band : {"select:CB_fmax:1", "select:CB_fmax:4"})
    for (const char* ordnung : {"select:RG_Ordnung:0", "select:RG_Ordnung:1"}) {
      SCOPED_TRACE(std::string(band) + " " + ordnung);
      const auto r = Starten({"--headless", band, ordnung, "--report", "--json", "entwurf.json"});
      ASSERT_EQ(r.status, 0) << r.fehler;
      const std::map<std::string, std::string> bericht = Bericht(r.aus);
      const auto wert = [&](const char* name) { return std::strtold(bericht.at(name).c_str(), nullptr); };
      const int n = std::stoi(bericht.at("ordnung"));
      const long double fmax = wert("fmax");
      const MinimaxErgebnis soll = MinimaxOptimum(n, fmax);

      const auto j = nlohmann::ordered_json::parse(test::Lesen(dir / "entwurf.json"))["optimum"];
      std::vector<std::string> schluessel;
      for (const auto& [name, w] : j.items()) schluessel.push_back(name);
      EXPECT_EQ(schluessel, (std::vector<std::string>{"K", "a", "b", "db", "extrema"}));
      EXPECT_EQ(j["K"].get<double>(), static_cast<double>(soll.k.K));
      EXPECT_EQ(j["a"].get<double>(), static_cast<double>(soll.k.a));
      EXPECT_EQ(j["b"].get<double>(), static_cast<double>(soll.k.b));
      EXPECT_EQ(j["db"].get<double>(), static_cast<double>(soll.db));
      const auto& extrema = j["extrema"];
      ASSERT_EQ(extrema.size(), soll.extrema.size());
      ASSERT_GE(extrema.size(), 3u);
      EXPECT_EQ(extrema.front()["f"].get<double>(), 0.0);
      EXPECT_EQ(extrema.back()["f"].get<double>(), static_cast<double>(fmax));
      double groesster = 0.0;
      for (std::size_t i = 0; i < extrema.size(); ++i) {
        EXPECT_EQ(extrema[i]["error"].get<double>(), static_cast<double>(soll.extrema[i].fehler));
        if (i > 0) {
          EXPECT_GT(extrema[i]["f"].get<double>(), extrema[i - 1]["f"].get<double>());
        }
        groesster = std::max(groesster, std::abs(extrema[i]["error"].get<double>()));
      }
      EXPECT_NEAR(j["db"].get<double>(), 20.0 * std::log10(1.0 + groesster), 1e-12);
      if (n == 2 && std::abs(fmax - 0.45L) < 1e-9L) {
        EXPECT_LT(j["db"].get<double>(), 0.005);
      }
    }
}

// The optimum is a function of order and band edge alone: whatever came before (another frequency
// range, so another band step for the window's design; other orders and band edges first), the
// same final order and band edge give the same bytes.
TEST_F(Entwurfsdatei, TheOptimumDoesNotDependOnWhatCameBefore) {
  const std::vector<std::vector<std::string>> vorgeschichten = {
      {}, {"select:CB_fo:0"}, {"select:CB_fo:2", "select:CB_fmax:8"}, {"select:RG_Ordnung:1", "select:CB_fmax:3", "select:RG_Ordnung:0"}};
  for (const char* ordnung : {"select:RG_Ordnung:0", "select:RG_Ordnung:1"}) {
    std::string erstes;
    for (const auto& vorher : vorgeschichten) {
      std::vector<std::string> argumente{"--headless"};
      argumente.insert(argumente.end(), vorher.begin(), vorher.end());
      argumente.insert(argumente.end(), {"select:CB_fmax:1", ordnung, "--json", "entwurf.json"});
      const auto r = Starten(argumente);
      ASSERT_EQ(r.status, 0) << r.fehler;
      const std::string optimum = nlohmann::ordered_json::parse(test::Lesen(dir / "entwurf.json"))["optimum"].dump();
      if (erstes.empty()) erstes = optimum;
      EXPECT_EQ(optimum, erstes) << ordnung << " after " << vorher.size() << " actions";
    }
  }
}

struct Bildzustand {
  const char* name;
  std::vector<std::string> aktionen;
  TColor fenster;  // the window colour of its scheme
};

class SvgBild : public test::ProgrammStart, public ::testing::WithParamInterface<Bildzustand> {};

// Well-formed, and rendered at the client size it looks like the PNG of the same state: at most
// 1 % of all pixels more than 96 apart in some channel, at least 80 % of the PNG's pixels that are
// not window colour within 96 in every channel.
TEST_P(SvgBild, RendersLikeThePng) {
  const Bildzustand& z = GetParam();
  std::vector<std::string> argumente{"--headless"};
  argumente.insert(argumente.end(), z.aktionen.begin(), z.aktionen.end());
  argumente.insert(argumente.end(), {"--png", "bild.png", "--svg", "bild.svg"});
  const auto r = Starten(argumente);
  ASSERT_EQ(r.status, 0) << r.fehler;
  const std::string svg = (dir / "bild.svg").string();
  EXPECT_EQ(test::XmlFehler(svg), "");
  int w = 0, h = 0;
  const std::vector<TColor> png = ReadPng((dir / "bild.png").string(), w, h);
  const std::vector<TColor> gerendert = test::SvgGerendert(svg, w, h);
  ASSERT_FALSE(gerendert.empty()) << "rsvg-convert";
  const test::Abweichung a = test::Vergleichen(png, gerendert, z.fenster);
  std::cout << z.name << ": " << 100 * a.weitAb << " % aller Pixel weit ab, " << 100 * a.nah
            << " % der Vordergrundpixel nah\n";
  RecordProperty("weit_ab_prozent", std::to_string(100 * a.weitAb));
  RecordProperty("nah_prozent", std::to_string(100 * a.nah));
  EXPECT_LE(a.weitAb, 0.01);
  EXPECT_GE(a.nah, 0.80);
}

INSTANTIATE_TEST_SUITE_P(
    Zustaende, SvgBild,
    ::testing::Values(Bildzustand{"dunkel", {}, 0x000000}, Bildzustand{"hell", {"click:B_invertieren"}, 0xFFFFFF},
                      Bildzustand{"eng_dunkel", {"select:RG_Ordnung:1", "select:cb_max:8", "select:cb_min:0"}, 0x000000},
                      Bildzustand{"eng_hell",
                              {"select:CB_fmax:4", "select:cb_max:8", "select:cb_min:0", "click:B_invertieren"},
                              0xFFFFFF}),
    [](const ::testing::TestParamInfo<Bildzustand>& i) { return std::string(i.param.name); });

using Exportdateien = test::ProgrammStart;

// A write that fails at the end (here a file-size limit standing in for a full disk) leaves the
// old file as it was and no temporary file; the other files are written, the status tells.
TEST_F(Exportdateien, AFailedWriteKeepsTheOldFileAndTheOthersAreWritten) {
  std::ofstream(dir / "kurven.csv") << "alte Kurven\n";
  const auto r = Starten({"--headless", "--csv", "kurven.csv", "--json", "entwurf.json", "--svg", "bild.svg"},
                         {{}, 64 * 1024});  // the CSV has about 77 kB, the SVG about 52 kB
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.fehler, "holdeq: --csv \"kurven.csv\": Datei zu groß\n");
  EXPECT_EQ(test::Lesen(dir / "kurven.csv"), "alte Kurven\n");
  EXPECT_TRUE(nlohmann::json::parse(test::Lesen(dir / "entwurf.json")).is_object());
  EXPECT_EQ(test::XmlFehler((dir / "bild.svg").string()), "");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"bild.svg", "entwurf.json", "kurven.csv"}));
}

}  // namespace
}  // namespace holdeq
