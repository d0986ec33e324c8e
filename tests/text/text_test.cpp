// The language the environment asks for, and placing values into a translated pattern.
#include "text/text.h"

#include <gtest/gtest.h>

namespace holdeq {
namespace {

TEST(Text, WithoutACatalogueTheGermanTextComesBack) {
  const char* deutsch = "Maximaler Betragsfehler ohne Entzerrer : ";
  EXPECT_STREQ(_(deutsch), deutsch);
  EXPECT_STREQ(N_("Beenden"), "Beenden");
}

TEST(Text, ValuesGoWhereTheirNumbersStand) {
  const struct {
    const char* muster;
    const char* erwartet;
  } faelle[] = {
      {"Hauptfenster {0} dB, Minimax-Optimum {1} dB", "Hauptfenster 0.0559 dB, Minimax-Optimum 0.00406 dB"},
      {"{1} dB against {0} dB", "0.00406 dB against 0.0559 dB"},  // a translation may reorder them
      {"{0}{0}", "0.05590.0559"},
      {"{{0}} stays, {2} and {x} too, {} and {", "{0}} stays, {2} and {x} too, {} and {"},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(Einsetzen(f.muster, {"0.0559", "0.00406"}), f.erwartet) << f.muster;
}

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG as gettext reads them; nullptr: not set.
TEST(Text, TheLanguageFollowsTheVariablesAsGettextReadsThem) {
  const auto de = Sprache::deutsch, en = Sprache::englisch;
  const struct {
    const char *language, *lc_all, *lc_messages, *lang;
    Sprache erwartet;
  } faelle[] = {
      {nullptr, nullptr, nullptr, nullptr, de},                 // nothing set: the C locale
      {nullptr, nullptr, nullptr, "C", de},
      {nullptr, nullptr, nullptr, "C.UTF-8", de},
      {nullptr, nullptr, nullptr, "POSIX", de},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", en},           // whether or not it is generated
      {nullptr, nullptr, nullptr, "en", en},
      {nullptr, nullptr, nullptr, "en_GB@euro", en},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", de},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", de},           // no texts of its own: German
      {nullptr, nullptr, nullptr, "eng_XX", de},                // not "en"
      {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", en},     // LC_MESSAGES before LANG
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "en_US", de},     // LC_ALL before both
      {nullptr, "C", nullptr, "en_US.UTF-8", de},
      {nullptr, "", "", "en_US.UTF-8", en},                     // empty counts as not set
      {"en", nullptr, nullptr, "de_DE.UTF-8", en},              // LANGUAGE before the locale
      {"fr:en_GB:de", nullptr, nullptr, "de_DE.UTF-8", en},     // its first language with texts
      {"de:en", nullptr, nullptr, "en_US.UTF-8", de},
      {"fr", nullptr, nullptr, "en_US.UTF-8", de},              // none of its languages: German
      {"::en", nullptr, nullptr, "de_DE.UTF-8", en},
      {"", nullptr, nullptr, "en_US.UTF-8", en},
      {"en", nullptr, nullptr, nullptr, de},                    // the C locale leaves LANGUAGE aside
      {"en", "C.UTF-8", nullptr, "en_US.UTF-8", de},
      {"en", "POSIX", nullptr, "de_DE", de},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(SpracheDerVariablen(f.language, f.lc_all, f.lc_messages, f.lang), f.erwartet)
        << (f.language ? f.language : "-") << " " << (f.lc_all ? f.lc_all : "-") << " "
        << (f.lc_messages ? f.lc_messages : "-") << " " << (f.lang ? f.lang : "-");
}

TEST(Text, OnlyDeAndEnAreLanguagesOfTheOption) {
  EXPECT_EQ(SpracheNamens("de"), Sprache::deutsch);
  EXPECT_EQ(SpracheNamens("en"), Sprache::englisch);
  for (const char* kein : {"", "EN", "en_US", "english", "fr", "d"}) EXPECT_FALSE(SpracheNamens(kein)) << kein;
  EXPECT_STREQ(Kuerzel(Sprache::englisch), "en");
  EXPECT_STREQ(Kuerzel(Sprache::deutsch), "de");
}

}  // namespace
}  // namespace holdeq
