// The engines' faults carry codes; the message box says them in the user's words.
#include "app/fehlertext.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/guete.h"
#include "design/minimax.h"
#include "programm_lauf.h"

namespace holdeq {
namespace {

TEST(Fehlertext, EachCodeInWords) {
  EXPECT_EQ(Fehlertext(GleitkommaFehler(GleitkommaArt::DivisionDurchNull)), "Gleitkomma-Division durch Null");
  EXPECT_EQ(Fehlertext(GleitkommaFehler(GleitkommaArt::Ueberlauf)), "Gleitkomma-Überlauf");
  EXPECT_EQ(Fehlertext(GleitkommaFehler(GleitkommaArt::Ungueltig)), "Ungültige Gleitkomma-Operation");
  EXPECT_EQ(Fehlertext(BandgrenzeFehler()), "Bandgrenze fmax ist im Raster df nicht erreichbar");
  EXPECT_EQ(Fehlertext(MinimaxAufgabeFehler(MinimaxAufgabeFehler::Grund::bandgrenze)),
            "fmax muss zwischen 0.05 und 0.5 liegen");
  EXPECT_EQ(Fehlertext(std::runtime_error("Datei zu groß")), "Datei zu groß");  // says what it says
}

// What a failed redraw shows in the message box is the sentence, not the engine's code.
TEST(Fehlertext, TheMessageBoxShowsTheSentence) {
  ProgrammLauf lauf;
  Z().gmin = Z().gmax = 1.0L;  // no control offers this: 0/0 in the gain axis
  Form1->B_invertieren->UserClick();
  ASSERT_EQ(Application->Errors().size(), 1u);
  EXPECT_EQ(Application->Errors()[0], "Ungültige Gleitkomma-Operation");
  EXPECT_EQ(lauf.trace.Lines().back(), "ERROR Ungültige Gleitkomma-Operation");
}

}  // namespace
}  // namespace holdeq
