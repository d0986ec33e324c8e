// The form's pop-up menu on FLTK, and key combinations as text.
#include <FL/Fl_Menu_Item.H>

#include <cctype>
#include <cstring>
#include <vector>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

std::string TastenText() {
  const int taste = Fl::event_key(), zustand = Fl::event_state();
  std::string name;
  if (taste >= 'a' && taste <= 'z') name = std::string(1, static_cast<char>(taste - 'a' + 'A'));
  else if (taste >= '0' && taste <= '9') name = std::string(1, static_cast<char>(taste));
  else if (taste > FL_F && taste <= FL_F + 12) name = std::string("F").append(std::to_string(taste - FL_F));
  if (name.empty()) return "";
  std::string text;
  if (zustand & FL_CTRL) text += "Ctrl+";
  if (zustand & FL_SHIFT) text += "Shift+";
  if (zustand & FL_ALT) text += "Alt+";
  return text + name;
}

int FltkTaste(const std::string& taste) {
  int wert = 0;
  std::size_t von = 0;
  for (;;) {
    const std::size_t plus = taste.find('+', von);
    if (plus == std::string::npos) break;
    const std::string mod = taste.substr(von, plus - von);
    if (mod == "Ctrl") wert |= FL_CTRL;
    else if (mod == "Shift") wert |= FL_SHIFT;
    else if (mod == "Alt") wert |= FL_ALT;
    else return 0;
    von = plus + 1;
  }
  const std::string name = taste.substr(von);
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return wert | std::tolower(static_cast<unsigned char>(name[0]));
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return wert | (FL_F + n);
  }
  return 0;
}

void MenueZeigen(TForm& form, int x, int y) {
  const auto& items = form.PopupMenu.Items;
  if (items.empty()) return;
  std::vector<Fl_Menu_Item> menue(items.size() + 1);
  for (auto& m : menue) std::memset(static_cast<void*>(&m), 0, sizeof m);
  for (std::size_t i = 0; i < items.size(); ++i) {
    menue[i].text = items[i].Caption.c_str();
    menue[i].shortcut_ = FltkTaste(items[i].ShortCut);
    menue[i].labelsize_ = kFontSize;
    menue[i].labelfont_ = kFont;
  }
  const Fl_Menu_Item* gewaehlt = menue.front().popup(x, y);
  if (gewaehlt) form.UserPopupMenu(static_cast<int>(gewaehlt - menue.data()));
}

}  // namespace holdeq::fltk
