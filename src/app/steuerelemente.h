// The seven controls of the main window as one table: kind and name, designed position and size,
// tab order, items and values (a Parameterliste), and what a user's choice sets in the state.
// The window makes its controls from it in this order and binds one handler to all of them.
#pragma once
#include <array>
#include <variant>

#include "app/parameter.h"
#include "app/state.h"
#include "platform/forms.h"

namespace holdeq {

class TForm1;

struct Steuerelement {
  // The window's field the control is made into; its type is the control's kind.
  std::variant<TComboBox* TForm1::*, TRadioGroup* TForm1::*, TButton* TForm1::*> feld;
  int left, top, width, height;  // as designed, client pixels
  int tab;
  const Parameterliste* liste;  // name, items, their values and the start item; nullptr for a button
  const Schaltflaeche* knopf;   // a button's name and caption; nullptr for the others
  const char* beschriftung;     // caption of the radio group, in German (looked up when shown)
  TComboBoxStyle stil;          // combo box: list only or with an edit field
  int zeilen;                   // combo box: rows of the open list; radio group: columns
  // What the user's choice of item `index` sets (a button: index 0); nullptr: ends the program.
  void (*setzen)(Zustand& z, const Parameterliste* liste, int index);

  const char* Name() const { return liste ? liste->name : knopf->name; }
};

extern const std::array<Steuerelement, 7> kSteuerelemente;

}  // namespace holdeq
