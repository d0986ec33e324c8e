// Test helper: where the texts of a form lie, ink by ink, and what is wrong with their places. The
// texts are those of its picture (TForm::ClientDrawing: the canvas, then the controls' drawings).
#pragma once
#include <string>
#include <vector>

#include "platform/forms.h"

namespace holdeq::test {

// One sentence for each fault, empty when there is none: a text whose ink leaves the client area
// or the box that cuts it (a list's field); ink of two texts on one pixel; ink of a text on a
// control it does not belong to, or of a control's text outside that control. A control's text
// belongs to the control whose box holds its cut box, or else its starting point; a text of the
// canvas wholly under a control is hidden and left out.
std::vector<std::string> Lagefehler(const TForm& form);

}  // namespace holdeq::test
