// The catalogue reader and the lookup through a catalogue: a small catalogue compiled from
// probe.po in both byte orders, damaged copies of it, and the program's English catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/katalog.h"
#include "text/text.h"

namespace holdeq {
namespace {

std::string Bytes(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::string kProbe = std::string(HOLDEQ_PROBE_DIR) + "/probe_little.mo";

TEST(Katalog, ReadsBothByteOrders) {
  for (const char* ordnung : {"little", "big"}) {
    const auto k = TKatalog::Lesen(std::string(HOLDEQ_PROBE_DIR) + "/probe_" + ordnung + ".mo");
    ASSERT_TRUE(k) << ordnung;
    EXPECT_STREQ(k->Suchen("Beenden"), "Quit") << ordnung;
    EXPECT_STREQ(k->Suchen("Gesamtverstärkung"), "Overall gain") << ordnung;
    // Untranslated, absent, and the header's empty source text give nothing.
    EXPECT_EQ(k->Suchen("unübersetzt"), nullptr) << ordnung;
    EXPECT_EQ(k->Suchen("Beende"), nullptr) << ordnung;
    EXPECT_EQ(k->Suchen(""), nullptr) << ordnung;
  }
}

// A damaged file is refused as a whole, never read past its end.
TEST(Katalog, RefusesWhatIsNotAWholeCatalogue) {
  const std::string gut = Bytes(kProbe);
  ASSERT_GT(gut.size(), 28u);
  ASSERT_TRUE(TKatalog::AusBytes(gut));
  EXPECT_FALSE(TKatalog::Lesen(std::string(HOLDEQ_PROBE_DIR) + "/fehlt.mo"));
  // The last string ends at the file's end: every shorter prefix cuts a string or a table.
  for (std::size_t n = 0; n < gut.size(); ++n) EXPECT_FALSE(TKatalog::AusBytes(gut.substr(0, n))) << n;
  auto geaendert = [&](std::size_t stelle, std::string neu) {
    std::string b = gut;
    b.replace(stelle, neu.size(), neu);
    return b;
  };
  EXPECT_FALSE(TKatalog::AusBytes(geaendert(0, "\x12\x34\x56\x78"))) << "magic";
  EXPECT_FALSE(TKatalog::AusBytes(geaendert(4, std::string("\0\0\2\0", 4)))) << "revision 2";
  EXPECT_FALSE(TKatalog::AusBytes(geaendert(8, "\xff\xff\xff\x0f"))) << "count beyond the tables";
  EXPECT_FALSE(TKatalog::AusBytes(geaendert(12, "\xf0\xff\xff\xff"))) << "table beyond the end";
  EXPECT_FALSE(TKatalog::AusBytes(geaendert(gut.size() - 1, "x"))) << "last string without its NUL";
}

TEST(Katalog, TheProgramsEnglishCatalogueIsFoundInTheBuildTree) {
  TSpracheFuer englisch(Sprache::englisch);
  ASSERT_TRUE(Uebersetzt());
  EXPECT_EQ(GewaehlteSprache(), Sprache::englisch);
  EXPECT_STREQ(_("Beenden"), "Quit");
  EXPECT_STREQ(_("Strg"), "Ctrl");
  const auto ordner = Katalogordner(Sprache::englisch);
  ASSERT_FALSE(ordner.empty());
  EXPECT_EQ(ordner.back(), std::string(HOLDEQ_LOCALEDIR_BAU) + "/en/LC_MESSAGES");
}

TEST(Katalog, TheLookupSpeaksTheCatalogueAndNotesWhatItLacks) {
  const std::string programmkatalog = Katalogordner(Sprache::englisch).back() + "/holdeq.mo";
  ASSERT_TRUE(KatalogLaden(Sprache::englisch, kProbe));
  FehlendeTexte();
  {
    TSpracheFuer englisch(Sprache::englisch);
    EXPECT_STREQ(_("Beenden"), "Quit");
    EXPECT_EQ(Einsetzen(_("Hauptfenster {0} dB, Minimax-Optimum {1} dB"), {"0.0559", "0.00406"}),
              "minimax optimum 0.00406 dB against 0.0559 dB for the main window");
    EXPECT_STREQ(_("unübersetzt"), "unübersetzt");
    EXPECT_STREQ(_("nicht im Katalog"), "nicht im Katalog");
    EXPECT_STREQ(_("unübersetzt"), "unübersetzt");
    EXPECT_EQ(FehlendeTexte(), (std::vector<std::string>{"nicht im Katalog", "unübersetzt"}));
    EXPECT_TRUE(FehlendeTexte().empty());
  }
  // German again when the guard ends; German notes nothing.
  EXPECT_FALSE(Uebersetzt());
  EXPECT_STREQ(_("Beenden"), "Beenden");
  EXPECT_STREQ(_("nicht im Katalog"), "nicht im Katalog");
  EXPECT_TRUE(FehlendeTexte().empty());
  EXPECT_FALSE(KatalogLaden(Sprache::englisch, std::string(HOLDEQ_PROBE_DIR) + "/fehlt.mo"));
  EXPECT_FALSE(KatalogLaden(Sprache::deutsch, kProbe));
  ASSERT_TRUE(KatalogLaden(Sprache::englisch, programmkatalog));
}

}  // namespace
}  // namespace holdeq
