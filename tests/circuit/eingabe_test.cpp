/*
 * Feeds texts to the readers for sampling rate, series and topology, and values to the formatters
 * for parts and netlists. A reader returns ok, the value and an error reason, and refused texts
 * are checked for that reason where it matters. The tables hold the limits of each rule, such as
 * the smallest and largest rate accepted.
 */
#include "circuit/eingabe.h"

#include <gtest/gtest.h>

#include "circuit/werttext.h"

namespace holdeq {
namespace {

TEST(Eingabe, SamplingRatesThatAreRead) {
  struct Fall {
    const char* text;
    long double hz;
  };
  // A number may carry a sign, an exponent and one of the factors k, M or G, with blanks around
  // the whole. The limits 1 Hz and 10 GHz are themselves accepted, and they apply after the
  // factor: 1e-3k is 1 Hz.
  const Fall faelle[] = {
      {"48000", 48000.0L}, {"48k", 48000.0L}, {"44.1k", 44100.0L},    {"1M", 1e6L},         {"1e6", 1e6L},
      {"2.5E3", 2500.0L},  {".5k", 500.0L},   {"+96k", 96000.0L},     {" 48k\t", 48000.0L}, {"1", 1.0L},
      {"10G", 1e10L},      {"1e-3k", 1.0L},   {"0.000001G", 1000.0L},
  };
  for (const Fall& f : faelle) {
    const auto g = AbtastrateLesen(f.text);
    EXPECT_TRUE(g.ok) << f.text;
    EXPECT_EQ(g.wert, f.hz) << f.text;
    EXPECT_EQ(g.fehler, Lesefehler::keiner) << f.text;
  }
}

TEST(Eingabe, SamplingRatesThatAreRefusedWithTheirReason) {
  struct Fall {
    const char* text;
    Lesefehler fehler;
  };
  using L = Lesefehler;
  // The cases also fix which reason wins. A negative value is not positive even when it is huge,
  // as in -1e999, while 1e-400 is positive and only out of range. In 1e and 0x10 a valid number is
  // read first, so the rest counts as a stray character.
  const Fall faelle[] = {
      {"", L::fehlt},
      {"   ", L::fehlt},
      {"abc", L::keine_zahl},
      {"k", L::keine_zahl},
      {"nan", L::keine_zahl},
      {"inf", L::keine_zahl},
      {"-", L::keine_zahl},
      {".", L::keine_zahl},
      {"48x", L::zeichen},
      {"48 k", L::zeichen},
      {"48kHz", L::zeichen},
      {"48k5", L::zeichen},
      {"1e", L::zeichen},
      {"0x10", L::zeichen},
      {"48,5k", L::komma},
      {"0", L::nicht_positiv},
      {"-48k", L::nicht_positiv},
      {"-0", L::nicht_positiv},
      {"-1e999", L::nicht_positiv},
      {"0.5", L::bereich},
      {"20G", L::bereich},
      {"1e400", L::bereich},
      {"1e-400", L::bereich},
      {"1e99999999999", L::bereich},
  };
  for (const Fall& f : faelle) {
    const auto g = AbtastrateLesen(f.text);
    EXPECT_FALSE(g.ok) << f.text;
    EXPECT_EQ(g.fehler, f.fehler) << f.text;
  }
}

TEST(Eingabe, SeriesAndTopologyNames) {
  for (Reihe r : {Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96, Reihe::exakt}) {
    const auto g = ReiheLesen(ReiheName(r));
    EXPECT_TRUE(g.ok && g.wert == r) << ReiheName(r);
  }
  EXPECT_EQ(ReiheName(Reihe::exakt), "exakt");
  // Names must match exactly: neither case nor a trailing blank is forgiven, unlike the blanks
  // around a rate.
  for (const char* falsch : {"", "e24", "E6", "E24 ", "Exakt"}) {
    const auto g = ReiheLesen(falsch);
    EXPECT_FALSE(g.ok) << falsch;
    EXPECT_EQ(g.fehler, Lesefehler::unbekannt) << falsch;
  }
  EXPECT_TRUE(TopologieLesen("sk").ok && TopologieLesen("sk").wert == Topologie::sk);
  EXPECT_TRUE(TopologieLesen("mfb").ok && TopologieLesen("mfb").wert == Topologie::mfb);
  // lead has a name for output but is refused as input.
  for (const char* falsch : {"", "lead", "SK", "mfb2"}) EXPECT_FALSE(TopologieLesen(falsch).ok) << falsch;
  EXPECT_EQ(TopologieName(Topologie::lead), "lead");
}

TEST(Eingabe, PartValuesInEngineeringNotation) {
  struct Fall {
    long double wert;
    char art;
    int stellen;
    const char* text;
  };
  // stellen counts significant digits, and trailing zeros are dropped. The prefix follows the
  // rounded value: 999.7 at three digits becomes 1000 and so 1 kΩ. Below the prefixes the exponent
  // form is used, as for 1e-18 F.
  const Fall faelle[] = {
      {10000.0L, 'R', 3, "10 kΩ"},       {4.7e-9L, 'C', 3, "4.7 nF"}, {9760.0L, 'R', 3, "9.76 kΩ"},
      {26.234L, 'R', 3, "26.2 Ω"},       {999.7L, 'R', 3, "1 kΩ"},    {2.2e-6L, 'C', 3, "2.2 µF"},
      {1.5e6L, 'R', 3, "1.5 MΩ"},        {0.47L, 'R', 3, "470 mΩ"},   {1e-12L, 'C', 3, "1 pF"},
      {9973.4375L, 'R', 5, "9.9734 kΩ"}, {1e-18L, 'C', 3, "1e-18 F"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(WertText(f.wert, f.art, f.stellen), f.text);
  EXPECT_EQ(SpiceZahl(4.7e-9L), "4.7n");
  EXPECT_EQ(SpiceZahl(1e4L), "10k");
  EXPECT_EQ(SpiceZahl(1.5e6L), "1.5meg");  // "M" would be milli
  EXPECT_EQ(SpiceZahl(0.47L), "470m");
  EXPECT_EQ(SpiceZahl(2.0L), "2");
  // Twelve significant digits are kept, so the final 34 is cut off by rounding.
  EXPECT_EQ(SpiceZahl(1.2345678901234e-9L), "1.23456789012n");
  // Zahl writes the plain number without a prefix, so -0.00625 does not turn into -6.25m.
  EXPECT_EQ(Zahl(0.9734375L), "0.9734375");
  EXPECT_EQ(Zahl(-0.00625L), "-0.00625");
}

}  // namespace
}  // namespace holdeq
