// The form's pop-up menu and shortcuts, the save dialog and the clipboard: what they do the same
// way on every backend.
#include <filesystem>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/forms.h"
#include "text/text.h"

namespace holdeq {

namespace {

TClipboard theClipboard;

void Ausfuehren(TForm& form, const TMenuItem& item) {
  if (!item.OnClick) return;
  try {
    item.OnClick(&form);
  } catch (const std::exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(std::runtime_error(_("Unbekannter Fehler")));
  }
}

}  // namespace

TClipboard* Clipboard = &theClipboard;

void TForm::UserPopupMenu(int index) {
  if (index < 0 || index >= static_cast<int>(PopupMenu.Items.size())) return;
  // A copy: the handler may change the menu.
  const TMenuItem item = PopupMenu.Items[static_cast<std::size_t>(index)];
  Ausfuehren(*this, item);
}

void TForm::UserPopupMenu(int index, int unter) {
  if (index < 0 || index >= static_cast<int>(PopupMenu.Items.size())) return;
  const auto& items = PopupMenu.Items[static_cast<std::size_t>(index)].Items;
  if (unter < 0 || unter >= static_cast<int>(items.size())) return;
  const TMenuItem item = items[static_cast<std::size_t>(unter)];  // a copy: the handler may change the menu
  Ausfuehren(*this, item);
}

bool TForm::HasShortCut(const std::string& taste) const {
  if (taste.empty()) return false;
  for (const TMenuItem& item : PopupMenu.Items) {
    if (item.ShortCut == taste) return true;
    for (const TMenuItem& unter : item.Items)
      if (unter.ShortCut == taste) return true;
  }
  return false;
}

bool TForm::UserShortCut(const std::string& taste) {
  if (!HasShortCut(taste)) return false;
  for (std::size_t i = 0; i < PopupMenu.Items.size(); ++i) {
    if (PopupMenu.Items[i].ShortCut == taste) {
      UserPopupMenu(static_cast<int>(i));
      return true;
    }
    const auto& items = PopupMenu.Items[i].Items;
    for (std::size_t j = 0; j < items.size(); ++j)
      if (items[j].ShortCut == taste) {
        UserPopupMenu(static_cast<int>(i), static_cast<int>(j));
        return true;
      }
  }
  return true;
}

bool TSaveDialog::Execute() {
  if (InitialDir.empty()) {
    std::error_code fehler;
    InitialDir = !Application->SaveFolder.empty() ? Application->SaveFolder
                                                  : std::filesystem::current_path(fehler).string();
  }
  std::optional<std::string> gewaehlt = Application->Backend().SaveDialog(*this);
  if (!gewaehlt) return false;
  FileName = *gewaehlt;
  return true;
}

void TSaveDialog::Saved() const {
  std::error_code fehler;
  // The chosen path as the file was written: a relative one from the working directory.
  const std::filesystem::path pfad = std::filesystem::absolute(FileName, fehler);
  if (!fehler) Application->SaveFolder = pfad.parent_path().string();
}

void TClipboard::SetAsText(const std::string& text) {
  text_ = text;
  Application->Backend().SetClipboard(text);
}

}  // namespace holdeq
