// Every FLTK event passes here first, so that an open menu (a drop-down list, the pop-up menu)
// never loses its item. FLTK 1.3 drops the highlighted item when the pointer leaves a menu's
// rows; a key that steps through the items (Up, Down, Tab, Shift+Tab, BackSpace) then reads
// through the menu index -1 and the program dies. So while a menu is open: moving the pointer
// off its rows leaves the highlight where it is; after a drag off the rows (the release there
// picks nothing) and once the menu has closed within a batch of events, only the keys that
// close it reach it.
#include "platform/fltk_fenster.h"
#include "platform/fltk_intern.h"

namespace holdeq::fltk {

namespace {

// A drag has taken the open menu's highlight off its rows (FLTK holds the index -1 then).
bool wegGezogen = false;

// The pointer lies on the menu's rows: its window less a margin wider than the menu's frame.
bool AufDenZeilen(const Fl_Window& menue) {
  constexpr int kRand = 4;
  const int x = Fl::event_x_root(), y = Fl::event_y_root();
  return x >= menue.x() + kRand && x < menue.x() + menue.w() - kRand && y >= menue.y() + kRand &&
         y < menue.y() + menue.h() - kRand;
}

bool SchliesstNur(int taste) {
  return taste == FL_Escape || taste == FL_Enter || taste == FL_KP_Enter || taste == ' ';
}

int Verteilen(int ereignis, Fl_Window* fenster) {
  // An open menu holds the grab; the forms' windows never take it.
  Fl_Window* menue = Fl::grab();
  if (!menue || dynamic_cast<TFormWindow*>(menue)) {
    wegGezogen = false;
    return Fl::handle_(ereignis, fenster);
  }
  switch (ereignis) {
    case FL_MOVE:
    case FL_ENTER:
      if (!AufDenZeilen(*menue)) return 1;
      wegGezogen = false;
      break;
    case FL_DRAG:
      wegGezogen = !AufDenZeilen(*menue);
      break;
    case FL_KEYBOARD:
      if ((wegGezogen || !menue->shown()) && !SchliesstNur(Fl::event_key())) return 1;
      break;
    default:
      break;
  }
  return Fl::handle_(ereignis, fenster);
}

}  // namespace

void MenueWacheEinrichten() { Fl::event_dispatch(&Verteilen); }

}  // namespace holdeq::fltk
