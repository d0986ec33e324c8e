/*
 * Writes the equalizer's transfer function as text and compares the whole trace for order 1, order
 * 2 and an order without a formula. The coefficients sit in koeff[1] to koeff[3] as K, a and b.
 * The formula is built from spaces and dashes, so a changed field width would shift its parts
 * against each other. A table then takes the number format through its edge cases, using the field
 * of K.
 */
#include "chart/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stufe.h"

namespace holdeq {
namespace {

const std::string kKopf =
    "TEXT 390 645 font=$00444444 brush=clear \"Auf  f s  normierte Entzerrer-\u00dcbertragungs-Funktion\"";

std::string Leer(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The panel is passed no colours, so the font colour expected here is the one the fixture set
// beforehand.
std::string Text(int x, int y, const std::string& t) {
  return "TEXT " + std::to_string(x) + " " + std::to_string(y) + " font=$00444444 brush=clear \"" + t + "\"";
}

class Panel : public StufeTest {
 protected:
  void SetUp() override {
    StufeTest::SetUp();
    c.Font.Color = kEntz;  // as the equalizer legend leaves it
    c.Brush.Style = TBrushStyle::bsClear;
  }
  void Zeichnen(byte ordnung = 1) { Uebertragungsfunktion(c, ordnung, koeff); }
  KoeffVektor koeff{};
};

TEST_F(Panel, OrderOneShowsKAndAWithSignsAndTheMagnitudeOfB) {
  // b is negative on purpose: order 1 must show it as 0.300000, while a keeps its minus sign.
  koeff[1] = 1.0L, koeff[2] = -0.25L, koeff[3] = -0.3L;
  Zeichnen();
  EXPECT_EQ(trace.Lines(),
            (std::vector<std::string>{
                kKopf,
                Text(410, 663, Leer(41) + "1 + s \u00b7 -0.250000"),
                Text(410, 675, "G entz (s) =  1.000000 \u00b7 " + std::string(31, '-')),
                Text(410, 687, Leer(41) + "1 + s \u00b7  0.300000"),
            }));
  EXPECT_TRUE(Zeilen("LINE").empty());
  EXPECT_EQ(c.Font.Color, kEntz);
}

TEST_F(Panel, OrderTwoShowsAllThreeWithSigns) {
  // Here b keeps its sign, and -12.500000 takes ten characters, so the field grows instead of
  // cutting digits.
  koeff[1] = 1.2345678L, koeff[2] = -0.9L, koeff[3] = -12.5L;
  Zeichnen(2);
  EXPECT_EQ(trace.Lines(),
            (std::vector<std::string>{
                kKopf,
                Text(390, 663, Leer(35) + " 1.234568"),
                Text(390, 675, "G entz (s) =  " + std::string(59, '-')),
                Text(390, 687, Leer(23) + "1 + s \u00b7 -0.900000 +  s\u00b2 \u00b7 -12.500000"),
            }));
}

TEST_F(Panel, AnyOtherOrderShowsOnlyTheHeader) {
  Zeichnen(3);
  EXPECT_EQ(trace.Lines(), std::vector<std::string>{kKopf});
}

// The coefficient field as the middle line of order 1 shows it (field of K).
TEST_F(Panel, CoefficientFieldWidthsAndRounding) {
  // Six decimals, padded on the left to at least nine characters: 1 gets a leading space,
  // 12.3456789 fills the field, and -12.5 exceeds it. A negative zero shows no sign, unlike a tiny
  // negative value that rounds to zero.
  const struct {
    extended v;
    const char* feld;
  } faelle[] = {
      {1.0L, " 1.000000"},        {0.3L, " 0.300000"},        {-0.25L, "-0.250000"},
      {1.23456789L, " 1.234568"}, {12.3456789L, "12.345679"}, {-12.5L, "-12.500000"},
      {123.5L, "123.500000"},     {0.0L, " 0.000000"},        {9.999999L, " 9.999999"},
      {9.9999996L, "10.000000"},  // rounding up across a power of ten drops the leading space
      {-9.999999L, "-9.999999"},  {-0.0000004L, "-0.000000"},  // the sign follows the value
      {-0.0L, " 0.000000"},       {2.5000005L, " 2.500001"},  // a 7th decimal of 5 rounds up
      {-2.5000005L, "-2.500001"}, {0.0000005L, " 0.000001"},  {-1234.5L, "-1234.500000"},
  };
  for (const auto& f : faelle) {
    trace.Clear();
    koeff[1] = f.v;
    Zeichnen();
    // Stops before the index below could run past the end of a shorter trace.
    ASSERT_EQ(trace.Lines().size(), 4u);
    EXPECT_EQ(trace.Lines()[2], Text(410, 675, std::string("G entz (s) = ") + f.feld + " \u00b7 " + std::string(31, '-')))
        << static_cast<double>(f.v);
  }
}

TEST_F(Panel, TheDotIsTheSeparatorOnceStartUpHasSetIt) {
  koeff[1] = 1.5L;
  Zeichnen();
  EXPECT_NE(trace.Lines()[2].find(" 1.500000 "), std::string::npos);
}

}  // namespace
}  // namespace holdeq
