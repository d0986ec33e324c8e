// The form's pop-up menu on FLTK, and key combinations as text.
#include <FL/Fl_Menu_Item.H>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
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
  // Plus and minus wherever the keyboard has them, Shift or not (on many layouts "+" needs it).
  bool ohneShift = false;
  if (taste == '+' || taste == '=' || taste == FL_KP + '+') name = std::string("Plus"), ohneShift = true;
  if (taste == '-' || taste == FL_KP + '-') name = std::string("Minus"), ohneShift = true;
  if (taste == FL_KP + '0') name = std::string("0");  // moved in: GCC 12 warns wrongly (-Wrestrict) on assign
  if (name.empty()) return "";
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on text + "Alt+" + name.
  std::string text;
  if (zustand & FL_CTRL) text += "Ctrl+";
  if (!ohneShift && (zustand & FL_SHIFT)) text += "Shift+";
  if (zustand & FL_ALT) text += "Alt+";
  text += name;
  return text;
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
  if (name == "Plus") return wert | '+';
  if (name == "Minus") return wert | '-';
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
  // Flat, as FLTK takes a menu: a submenu's items follow their entry and end with an empty one.
  // Each entry remembers where it came from, (item, subitem or -1).
  std::vector<Fl_Menu_Item> menue;
  std::vector<std::pair<int, int>> herkunft;
  const int schrift = std::max(1, static_cast<int>(std::floor(kFontSize * form.Massstab() + 0.5)));
  auto eintrag = [&](const TMenuItem& item, int i, int j) {
    Fl_Menu_Item m;
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    m.text = item.Caption.c_str();
    m.shortcut_ = FltkTaste(item.ShortCut);
    m.labelsize_ = static_cast<Fl_Fontsize>(schrift);
    m.labelfont_ = kFont;
    if (!item.Items.empty()) m.flags |= FL_SUBMENU;
    if (j >= 0) m.flags |= FL_MENU_RADIO | (item.Checked ? FL_MENU_VALUE : 0);
    menue.push_back(m);
    herkunft.emplace_back(i, j);
  };
  auto ende = [&] {
    Fl_Menu_Item m;
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    menue.push_back(m);
    herkunft.emplace_back(-1, -1);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    eintrag(items[i], static_cast<int>(i), -1);
    if (items[i].Items.empty()) continue;
    for (std::size_t j = 0; j < items[i].Items.size(); ++j)
      eintrag(items[i].Items[j], static_cast<int>(i), static_cast<int>(j));
    ende();
  }
  ende();
  const Fl_Menu_Item* gewaehlt = menue.front().popup(x, y);
  if (!gewaehlt) return;
  const auto [i, j] = herkunft[static_cast<std::size_t>(gewaehlt - menue.data())];
  if (j >= 0)
    form.UserPopupMenu(i, j);
  else if (i >= 0)
    form.UserPopupMenu(i);
}

}  // namespace holdeq::fltk
