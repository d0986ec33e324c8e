// A long pseudo-random sequence of user actions, typing included, runs without any error.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "programm_lauf.h"

namespace holdeq {
namespace {

constexpr std::uint32_t kStartwert = 20261216;  // fixed, so every run replays the same sequence
// The count also sets the lower bound for redraws at the end.
constexpr int kAktionen = 3000;

TEST(Zufall, ThousandsOfUserActionsRunWithoutError) {
  ProgrammLauf lauf(1920, 1080, false);
  std::mt19937 zufall(kStartwert);
  // Gives 0 to n - 1; n must be positive. The raw generator output is used because the standard
  // fixes its sequence, while the results of the library's distributions may differ between
  // implementations.
  auto bis = [&](int n) { return static_cast<int>(zufall() % static_cast<std::uint32_t>(n)); };
  TComboBox* boxen[] = {Form1->CB_fmax, Form1->cb_max, Form1->cb_min, Form1->CB_fo};
  // The characters can form the start of an item such as " 0.250" as well as texts that match
  // none.
  const std::string zeichen = " 0.125x";
  for (int schritt = 0; schritt < kAktionen; ++schritt) {
    std::string aktion;
    // Cases 0 and 1 share a branch, so picking a list item is twice as likely as any other action.
    // The value 6 falls to the default.
    switch (bis(7)) {
      case 0:
      case 1: {
        TComboBox* b = boxen[bis(4)];
        const int i = bis(static_cast<int>(b->Items.size()));
        aktion = "select " + b->Name + " " + std::to_string(i);
        b->UserSelect(i);
        break;
      }
      case 2: {
        const int i = bis(2);
        aktion = "select RG_Ordnung " + std::to_string(i);
        Form1->RG_Ordnung->UserSelect(i);
        break;
      }
      case 3:
        aktion = "click B_invertieren";
        Form1->B_invertieren->UserClick();
        break;
      case 4: {
        TComboBox* b = boxen[bis(4)];
        // From -2 to 2, so steps past either end of a list and a step of zero occur too.
        const int d = bis(5) - 2;
        aktion = "step " + b->Name + " " + std::to_string(d);
        b->UserStep(d);
        break;
      }
      case 5: {
        std::string text;
        // One to four characters; the length is drawn once, before the first character.
        for (int n = 1 + bis(4); n > 0; --n) text += zeichen[static_cast<std::size_t>(bis(static_cast<int>(zeichen.size())))];
        aktion = "type CB_fo \"" + text + "\"";
        Form1->CB_fo->UserType(text);
        break;
      }
      default:
        aktion = "backspace CB_fo";
        Form1->CB_fo->UserBackspace();
        break;
    }
    // Stopping at the first error keeps its cause visible. The message is evaluated only on
    // failure, so Errors()[0] is not read from an empty list.
    ASSERT_TRUE(Application->Errors().empty()) << "action " << schritt << " (" << aktion << "): " << Application->Errors()[0];
    // Every selection agrees with its state variable.
    ASSERT_EQ(Z().ordnung, Form1->RG_Ordnung->ItemIndex() + 1) << "action " << schritt;
    // The expected value is calculated rather than taken from rounded decimals, because the
    // comparison is exact and items 6 and 8 lie one unit in the last place below 0.20 and 0.10.
    ASSERT_EQ(Z().fmax, 0.5L - Form1->CB_fmax->ItemIndex() * 0.05L) << "action " << schritt;
    ASSERT_GE(Z().maxfehler, 0.0L);
    // Catches infinity, which passes the check for not being negative.
    ASSERT_TRUE(std::isfinite(Z().maxfehler));
  }
  // Not every action redraws, for instance choosing the radio button already selected, so the
  // bound is half the actions: more than 1500.
  EXPECT_GT(Z().neuzeichnungen, kAktionen / 2);
  Form1->Button1->UserClick();
  EXPECT_TRUE(Form1->Closed());
}

}  // namespace
}  // namespace holdeq
