// The main window: the program's state, seven controls made from their table, and the handlers:
// creation, one for every control's choice.
#pragma once
#include <string>

#include "app/state.h"
#include "platform/forms.h"

namespace holdeq {

// Title line of the window: title, version tag and date of issue (as the language writes dates),
// set apart by runs of blanks.
std::string Titel();

struct Steuerelement;

// Client area of the main window, in pixels: the outer 1023 × 740 less a usual frame.
inline constexpr int kClientWidth = 1007;
inline constexpr int kClientHeight = 705;

class TForm1 : public TForm {
 public:
  // The window as designed: controls made from kSteuerelemente with their designed positions,
  // items, styles, tab order and colours, the handlers bound and the context menu set up;
  // OnCreate runs FormCreate. Attaches AufzeichnungBeimStart to the canvas when it is set, so
  // that everything drawn from the start is recorded.
  TForm1();

  Zustand zustand;  // the program's state, Zustand{} until FormCreate

  TComboBox* CB_fmax;
  TButton* Button1;
  TRadioGroup* RG_Ordnung;
  TButton* B_invertieren;
  TComboBox* cb_max;
  TComboBox* cb_min;
  TComboBox* CB_fo;

  void FormCreate(TObject* Sender);
  // A user's choice on the control of table row `s`: sets what the row says and redraws, or ends
  // the program (Button1).
  void Gewaehlt(const Steuerelement& s, TControl& Sender);
};

extern TForm1* Form1;

// Trace that the next TForm1 attaches to its canvas when it is made (nullptr: none).
extern TTrace* AufzeichnungBeimStart;

// Sets AufzeichnungBeimStart while it lives; nullptr again when it ends, by an exception too.
class TAufzeichnungBeimStart {
 public:
  explicit TAufzeichnungBeimStart(TTrace* trace) { AufzeichnungBeimStart = trace; }
  ~TAufzeichnungBeimStart() { AufzeichnungBeimStart = nullptr; }
  TAufzeichnungBeimStart(const TAufzeichnungBeimStart&) = delete;
  TAufzeichnungBeimStart& operator=(const TAufzeichnungBeimStart&) = delete;
};

}  // namespace holdeq
