// The text lookup and the placing of values into a translated pattern.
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

}  // namespace
}  // namespace holdeq
