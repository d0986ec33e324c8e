// The tables of options and actions hold what the parser, --help and the manual page rely on, so
// that a new row that misses a part fails here instead of when its option is first given.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/handbuch.h"
#include "app/optionen.h"

namespace holdeq {
namespace {

TEST(Optionen, EveryRowHasWhatItsPlaceNeeds) {
  std::set<std::string_view> namen;
  for (const Option& o : Optionen()) {
    SCOPED_TRACE(o.name);
    EXPECT_TRUE(std::string_view(o.name).starts_with("--"));
    EXPECT_TRUE(namen.insert(o.name).second) << "zweimal in der Tabelle";
    EXPECT_NE(std::string_view(o.hilfe), "");
    EXPECT_NE(std::string_view(o.handbuch), "");
    EXPECT_EQ(o.auskunft != nullptr, o.stelle == Stelle::allein);
    EXPECT_EQ(std::string_view(o.wert).empty(), o.art == Wertart::keiner);
    if (o.stelle != Stelle::wiedergabe) continue;
    EXPECT_NE(o.ziel.gegeben, nullptr);
    EXPECT_NE(o.ziel.setzen, nullptr);
    EXPECT_EQ(o.ziel.datei != nullptr, o.art == Wertart::datei);
    if (o.schreiben) {
      EXPECT_EQ(o.art, Wertart::datei);
    }
    if (o.braucht) {
      // One level: the usage lines nest an option only inside one that needs none.
      const Option* noetig = OptionNamens(o.braucht, Stelle::wiedergabe);
      ASSERT_NE(noetig, nullptr) << o.braucht;
      EXPECT_EQ(noetig->braucht, nullptr);
    }
  }
  // Only the first argument that stands before the replay's can be found as the first.
  EXPECT_EQ(OptionNamens("--report", Stelle::vorn), nullptr);
  EXPECT_EQ(OptionNamens("--help", Stelle::wiedergabe), nullptr);
}

TEST(Optionen, EveryActionFormStartsWithItsWord) {
  for (const Aktionsform& a : Aktionsformen()) {
    SCOPED_TRACE(a.form);
    const std::string_view form = a.form;
    const std::string_view wort = form.substr(0, form.find(':'));
    EXPECT_LT(wort.size(), form.size());
    // The parser picks the kind by the word: forms with one word are of one kind.
    for (const Aktionsform& b : Aktionsformen()) {
      if (std::string_view(b.form).starts_with(std::string(wort) + ":")) {
        EXPECT_EQ(b.art, a.art) << b.form;
      }
    }
  }
}

// The manual page's template: marked lines become the parts, every other line stays as it is, and
// a misspelt mark stops the build instead of leaving a part out.
TEST(Handbuch, MarkedLinesBecomeThePartsAndTheRestStays) {
  const std::string seite = HandbuchFuellen(".TH X\n.\\\" holdeq_handbuch: auskuenfte\n.SH Y\n");
  EXPECT_EQ(seite,
            ".TH X\n"
            ".TP\n.B \\-\\-version\ngibt die Version aus.\n"
            ".TP\n.B \\-\\-help\ngibt die Kurzhilfe aus.\n"
            ".SH Y\n");
  EXPECT_THROW(HandbuchFuellen(".\\\" holdeq_handbuch: optinen\n"), std::runtime_error);
}

}  // namespace
}  // namespace holdeq
