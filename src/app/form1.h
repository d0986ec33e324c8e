// The main window: seven controls and eight handlers. Everything else lives at program level
// and reaches the window through the global Form1.
#pragma once
#include <string>

#include "app/version.h"
#include "platform/forms.h"

namespace holdeq {

// Title line of the window: title, version tag and date of issue, set apart by runs of blanks.
inline const std::string kTitel =
    std::string("Entzerrung der Sample-and-Hold-Verzerrung          holdeq ") + kVersion + "          " + kAusgabedatum;

// Client area of the main window, in pixels: the outer 1023 × 740 less a usual frame.
inline constexpr int kClientWidth = 1007;
inline constexpr int kClientHeight = 705;

class TForm1 : public TForm {
 public:
  // The window as designed: controls with their designed positions, items, styles, tab order
  // and colours, the handlers bound and the context menu set up; OnCreate runs FormCreate. Attaches AufzeichnungBeimStart
  // to the canvas when it is set, so that everything drawn from the start is recorded.
  TForm1();

  TComboBox* CB_fmax;
  TButton* Button1;
  TRadioGroup* RG_Ordnung;
  TButton* B_invertieren;
  TComboBox* cb_max;
  TComboBox* cb_min;
  TComboBox* CB_fo;

  void FormCreate(TObject* Sender);
  void CB_fmaxClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void RG_OrdnungClick(TObject* Sender);
  void B_invertierenClick(TObject* Sender);
  void cb_maxClick(TObject* Sender);
  void cb_minClick(TObject* Sender);
  void CB_foClick(TObject* Sender);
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
