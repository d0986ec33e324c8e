// The main window: seven controls and eight handlers. Everything else lives at program level
// and reaches the window through the global Form1.
#pragma once
#include <array>
#include <string>

#include "app/version.h"
#include "platform/forms.h"

namespace holdeq {

// Item texts of the controls, index from 0; the handlers map the index, never the text.
inline const std::array<std::string, 9> kItemsFmax = {"  0.50", "  0.45", "  0.40", "  0.35", "  0.30",
                                                      "  0.25", "  0.20", "  0.15", "  0.10"};
inline const std::array<std::string, 2> kItemsOrdnung = {" n = 1", " n = 2"};
inline const std::array<std::string, 9> kItemsMax = {" 2.500", " 2.000", " 1.800", " 1.600", " 1.400",
                                                     " 1.200", " 1.100", " 1.050", " 1.010"};
inline const std::array<std::string, 8> kItemsMin = {" 0.990", " 0.950", " 0.900", " 0.800",
                                                     " 0.600", " 0.400", " 0.200", " 0.000"};
inline const std::array<std::string, 3> kItemsFo = {" 1.000", " 0.500", " 0.250"};

// Title line of the window: title, version tag and date of issue, set apart by runs of blanks.
inline const std::string kTitel =
    std::string("Entzerrung der Sample-and-Hold-Verzerrung          holdeq ") + kVersion + "          " + kAusgabedatum;

class TForm1 : public TForm {
 public:
  // The window as designed: controls with their designed positions, items, styles, tab order
  // and colours, and the handlers bound; OnCreate runs FormCreate. Attaches AufzeichnungBeimStart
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

}  // namespace holdeq
