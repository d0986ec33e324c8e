// The executable's command line: the headless replay and the refusal of bad arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;

struct Ergebnis {
  int status;
  std::string aus, fehler;
};

std::string Lesen(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Kommandozeile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("holdeq_cli_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs holdeq with the arguments in `dir`; no shell interprets them.
  Ergebnis Starten(const std::vector<std::string>& argumente) {
    const fs::path aus = dir / "stdout.txt", fehler = dir / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      std::FILE* a = std::freopen(aus.c_str(), "w", stdout);
      std::FILE* e = std::freopen(fehler.c_str(), "w", stderr);
      if (!a || !e) ::_exit(127);
      ::unsetenv("DISPLAY");
      std::vector<char*> argv{const_cast<char*>(HOLDEQ_EXECUTABLE)};
      for (const auto& s : argumente) argv.push_back(const_cast<char*>(s.c_str()));
      argv.push_back(nullptr);
      ::execv(HOLDEQ_EXECUTABLE, argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Ergebnis r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lesen(aus), Lesen(fehler)};
    fs::remove(aus);
    fs::remove(fehler);
    return r;
  }

  std::vector<std::string> Dateien() {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dir)) r.push_back(e.path().filename());
    return r;
  }

  fs::path dir;
};

TEST_F(Kommandozeile, ReportAfterTheActions) {
  const auto r = Starten({"--headless", "select:CB_fmax:6", "select:RG_Ordnung:1", "select:cb_max:8", "select:cb_min:0",
                          "select:CB_fo:0", "click:B_invertieren", "--report"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.fehler, "");
  const std::regex zeile(R"(([a-z\[\]0-9]+) = (\S+)\n)");
  std::vector<std::string> namen, werte;
  for (std::sregex_iterator it(r.aus.begin(), r.aus.end(), zeile), ende; it != ende; ++it) {
    namen.push_back((*it)[1]);
    werte.push_back((*it)[2]);
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"fmax", "fo", "gmax", "gmin", "ordnung", "invertiert", "df", "koeff[1]",
                                             "koeff[2]", "koeff[3]", "restwert", "maxfehler"}));
  ASSERT_EQ(werte.size(), 12u);
  EXPECT_EQ(werte[0], "1.999999999999999999892e-01");  // one unit below the extended nearest 0.2
  EXPECT_EQ(werte[1], "1.000000000000000000000e+00");
  EXPECT_EQ(werte[2], "1.009999999999999999991e+00");
  EXPECT_EQ(werte[3], "9.900000000000000000087e-01");
  EXPECT_EQ(werte[4], "2");
  EXPECT_EQ(werte[5], "true");
  EXPECT_EQ(werte[6], "9.999999999999999999585e-04");
  for (std::size_t i = 7; i < 12; ++i)
    EXPECT_TRUE(std::regex_match(werte[i], std::regex(R"(-?\d\.\d{21}e[-+]\d\d)"))) << namen[i] << " " << werte[i];
}

TEST_F(Kommandozeile, TraceAndImageOfTheStart) {
  const auto r = Starten({"--headless", "--trace", "t.txt", "--png", "p.png"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.aus, "");
  std::istringstream trace(Lesen(dir / "t.txt"));
  std::string a, b, c;
  std::getline(trace, a), std::getline(trace, b), std::getline(trace, c);
  EXPECT_EQ(a, "RECT 0 0 1024 760 pen=$00000000,solid,1 brush=$00000000");
  EXPECT_EQ(b, "REPAINT $00000000");
  EXPECT_EQ(c, "REDRAW 1");
  int w = 0, h = 0;
  const auto pixel = ReadPng((dir / "p.png").string(), w, h);
  EXPECT_EQ(w, kClientWidth);
  EXPECT_EQ(h, kClientHeight);
  EXPECT_EQ(pixel[static_cast<std::size_t>(300 * w + 500)], 0x000000u);  // dark chart background
}

TEST_F(Kommandozeile, Button1EndsTheRunAndLaterActionsDoNotRun) {
  const auto r = Starten({"--headless", "click:B_invertieren", "click:Button1", "click:B_invertieren", "--report",
                          "--trace", "t.txt"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_NE(r.aus.find("invertiert = true\n"), std::string::npos) << r.aus;
  const std::string trace = Lesen(dir / "t.txt");
  EXPECT_NE(trace.find("REDRAW 2\n"), std::string::npos);
  EXPECT_EQ(trace.find("REDRAW 3\n"), std::string::npos);
}

TEST_F(Kommandozeile, TypingIsReplayedCharacterByCharacter) {
  const auto r = Starten({"--headless", "type:CB_fo: 0.2", "--report"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_NE(r.aus.find("fo = 2.500000000000000000000e-01\n"), std::string::npos) << r.aus;
  const auto n = Starten({"--headless", "type:CB_fo:0.3", "--report"});
  EXPECT_NE(n.aus.find("fo = 5.000000000000000000000e-01\n"), std::string::npos) << n.aus;
}

TEST_F(Kommandozeile, BadArgumentsAreRefusedBeforeAnythingRuns) {
  fs::create_directories(dir / "verzeichnis");
  const struct {
    std::vector<std::string> argumente;
    std::string genannt;  // what the message must name
  } faelle[] = {
      {{"--window"}, "--window"},
      {{"--headless", "zoom:CB_fo:1"}, "zoom:CB_fo:1"},
      {{"--headless", "select:CB_fmx:1"}, "select:CB_fmx:1"},
      {{"--headless", "select:CB_fmax:9"}, "select:CB_fmax:9"},
      {{"--headless", "select:RG_Ordnung:2"}, "select:RG_Ordnung:2"},
      {{"--headless", "select:cb_max:9"}, "select:cb_max:9"},
      {{"--headless", "select:cb_min:8"}, "select:cb_min:8"},
      {{"--headless", "select:CB_fo:3"}, "select:CB_fo:3"},
      {{"--headless", "select:CB_fo:-1"}, "select:CB_fo:-1"},
      {{"--headless", "select:CB_fo:x"}, "select:CB_fo:x"},
      {{"--headless", "select:CB_fo"}, "select:CB_fo"},
      {{"--headless", "click:CB_fo"}, "click:CB_fo"},
      {{"--headless", "type:CB_fmax:0.3"}, "type:CB_fmax:0.3"},
      {{"--headless", "--verbose"}, "--verbose"},
      {{"--headless", "--trace"}, "--trace"},
      {{"--headless", "--png", "fehlt/p.png"}, "fehlt/p.png"},
      {{"--headless", "--trace", "verzeichnis"}, "verzeichnis"},
      {{"--headless", "--report", "--report"}, "--report"},
      {{"--headless", "--png", "a.png", "--png", "b.png"}, "--png"},
      {{"--headless", "--trace", "x.png", "--png", "x.png"}, "x.png"},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> argumente = f.argumente;
    // Every refused run also asks for files, which must not appear.
    if (f.genannt != "--trace" && f.genannt != "--png" && f.genannt != "x.png" && f.genannt != "verzeichnis") {
      argumente.insert(argumente.end(), {"--trace", "t.txt", "--png", "p.png"});
    }
    const auto r = Starten(argumente);
    SCOPED_TRACE(f.genannt);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.aus, "");
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_NE(r.fehler.find(f.genannt), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find("erlaubt"), std::string::npos) << r.fehler;
    EXPECT_EQ(Dateien(), std::vector<std::string>{"verzeichnis"});
  }
}

TEST_F(Kommandozeile, AnUnwritableExistingFileIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::ofstream(dir / "nur_lesen.png") << "x";
  fs::permissions(dir / "nur_lesen.png", fs::perms::owner_read);
  const auto r = Starten({"--headless", "--png", "nur_lesen.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(Lesen(dir / "nur_lesen.png"), "x");
}

TEST_F(Kommandozeile, WithoutADisplayTheWindowIsRefusedWithAClearMessage) {
  const auto r = Starten({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
  EXPECT_NE(r.fehler.find("--headless"), std::string::npos) << r.fehler;
}

}  // namespace
}  // namespace holdeq
