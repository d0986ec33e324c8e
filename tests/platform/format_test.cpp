#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/format.h"
#include "support/deutsche_locale.h"
#include "support/privater_ordner.h"

namespace holdeq {
namespace {

class Zahlformat : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DecimalSeparator;
    DecimalSeparator = '.';
  }
  void TearDown() override { DecimalSeparator = saved_; }
  char saved_ = '.';
};

TEST_F(Zahlformat, FestkommaMitRundungNachDerErstenWeggelassenenStelle) {
  struct Fall {
    long double v;
    int width, decimals;
    const char* expected;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  const Fall faelle[] = {
      // Coefficient field: 6 decimals in 9 characters.
      {0.0078125L, 9, 6, " 0.007813"},  // an exact tie rounds up, not to even
      {-1e-7L, 9, 6, "-0.000000"},      // the sign follows the value
      {9.9999996L, 9, 6, "10.000000"},
      {-9.9999996L, 9, 6, "-10.000000"},
      {-12.5L, 9, 6, "-12.500000"},
      {1.0L, 9, 6, " 1.000000"},
      {0.3L, 9, 6, " 0.300000"},
      {-0.25L, 9, 6, "-0.250000"},
      {1.23456789L, 9, 6, " 1.234568"},
      {12.3456789L, 9, 6, "12.345679"},
      {123.5L, 9, 6, "123.500000"},
      {0.0L, 9, 6, " 0.000000"},
      {-0.0L, 9, 6, " 0.000000"},
      {0.9999999L, 9, 6, " 1.000000"},
      {1.0L + 0x1p-63L, 0, 63, "1.000000000000000000108420217248550443400745280086994171142578125"},  // the last bit
      {1.0L + 0x1p-63L, 0, 62, "1.00000000000000000010842021724855044340074528008699417114257813"},
      {LDBL_TRUE_MIN, 9, 6, " 0.000000"},
      {-LDBL_TRUE_MIN, 9, 6, "-0.000000"},
      // Scale labels and readouts: "%5.3f" and "%6.3f".
      {0.05L, 5, 3, "0.050"},
      {0.025L, 5, 3, "0.025"},
      {1.0L, 5, 3, "1.000"},
      {0.0625L, 5, 3, "0.063"},  // printf would give 0.062
      {0.992L, 6, 3, " 0.992"},
      {1.01L, 6, 3, " 1.010"},
      {3.9224L, 6, 3, " 3.922"},
      {0.0L, 6, 3, " 0.000"},
      {100.5L, 6, 3, "100.500"},  // wider than the field: written in full
      {-0.0004L, 6, 3, "-0.000"},
      // Other widths and precisions.
      {2.5L, 1, 0, "3"},
      {0.125L, 0, 2, "0.13"},
      {1e20L, 0, 2, "100000000000000000000.00"},
      {7.0L, 4, 1, " 7.0"},
      {std::nanl(""), 5, 3, "  NAN"},
      {inf, 0, 3, "INF"},
      {-inf, 0, 3, "-INF"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(FormatFixed(f.v, f.width, f.decimals), f.expected)
        << static_cast<double>(f.v) << " %" << f.width << "." << f.decimals;
}

TEST_F(Zahlformat, TrennzeichenWirdEingesetzt) {
  DecimalSeparator = ',';
  EXPECT_EQ(FormatFixed(0.5L, 6, 3), " 0,500");
  EXPECT_EQ(FormatFixed(-12.5L, 9, 6), "-12,500000");
  EXPECT_EQ(FormatFixed(3.0L, 0, 0), "3");
}

TEST_F(Zahlformat, KeineLocaleAendertDenPunkt) {
  std::string dir = test::GermanLocaleDir();
  if (dir.empty()) GTEST_SKIP() << "keine deutsche Locale erzeugbar";
  setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", 0.5);
  EXPECT_STREQ(buf, "0,5");  // the locale is really in force
  EXPECT_EQ(FormatFixed(0.5L, 6, 3), " 0.500");
  EXPECT_EQ(FormatFixed(0.0078125L, 9, 6), " 0.007813");
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

// The separator is read from the environment at start-up: probed in child processes.
TEST(ZahlformatStart, TrennzeichenStartetMitDemDerUmgebung) {
  std::string dir = test::GermanLocaleDir();
  if (dir.empty()) GTEST_SKIP() << "keine deutsche Locale erzeugbar";
  auto probe = [&](const std::string& env) {
    std::string cmd = "env " + env + " '" HOLDEQ_PROBE "' trennzeichen 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::string("?");
    char buf[8] = {};
    std::string out = std::fgets(buf, sizeof buf, p) ? buf : "";
    pclose(p);
    return out;
  };
  EXPECT_EQ(probe("LC_ALL=de_DE.UTF-8 LOCPATH='" + dir + "'"), ",\n");
  EXPECT_EQ(probe("LC_ALL= LANG= LC_NUMERIC=de_DE.UTF-8 LOCPATH='" + dir + "'"), ",\n");
  EXPECT_EQ(probe("LC_ALL= LANG=de_DE.UTF-8 LC_NUMERIC=C LOCPATH='" + dir + "'"), ".\n");
  EXPECT_EQ(probe("LC_ALL=C"), ".\n");
  EXPECT_EQ(probe("LC_ALL=xx_YY.UTF-8"), ".\n");  // an unknown locale falls back to the point
}

// Processes that run at the same time with one fresh temporary folder (as ctest -j does) each
// get a working locale, and none leaves a file behind for the others to find half-written.
TEST(ZahlformatStart, GleichzeitigeProzesseTeilenKeineDatei) {
  if (std::getenv("HOLDEQ_TEILPROZESS")) GTEST_SKIP() << "im Teilprozess";
  char selbst[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", selbst, sizeof selbst - 1), 0);
  const std::string gemeinsam = test::PrivaterOrdner() + "/gemeinsam";
  std::filesystem::create_directories(gemeinsam);
  std::string cmd;
  for (int i = 0; i < 3; ++i)
    cmd += "(HOLDEQ_TEILPROZESS=1 TEST_TMPDIR='" + gemeinsam + "' TMPDIR='" + gemeinsam + "' '" + selbst +
           "' --gtest_filter='Zahlformat.KeineLocaleAendertDenPunkt:ZahlformatStart.*' >/dev/null 2>&1; echo $? >'" +
           test::PrivaterOrdner() + "/status" + std::to_string(i) + "') & ";
  cmd += "wait";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (int i = 0; i < 3; ++i) {
    std::ifstream status(test::PrivaterOrdner() + "/status" + std::to_string(i));
    std::string text;
    std::getline(status, text);
    EXPECT_EQ(text, "0") << "Teilprozess " << i;
  }
  EXPECT_TRUE(std::filesystem::is_empty(gemeinsam)) << std::filesystem::directory_iterator(gemeinsam)->path();
}

}  // namespace
}  // namespace holdeq
