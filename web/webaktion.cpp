// The page's actions: the replay's on the main window; "select:NAME:INDEX", "type:NAME:TEXT" and
// "click:NAME" on the window "Schaltung", which opens first when it is closed; "backspace:CB_fo".
#include "web/webaktion.h"

#include <optional>

#include "app/form1.h"
#include "app/kommandozeile.h"
#include "app/replay.h"
#include "app/schaltung_fenster.h"
#include "platform/forms.h"
#include "platform/zitat.h"
#include "text/text.h"

namespace holdeq::web {

namespace {

bool IstSchaltungsfeld(const std::string& name) {
  for (const char* n : {"E_fs", "CB_einheit", "CB_reihe_r", "CB_reihe_c", "CB_tol_r", "CB_tol_c", "CB_pegel",
                        "E_nutzband", "CB_nutzband_einheit", "E_gbw", "CB_gbw_einheit", "CB_vorverzerrung",
                        "CB_ziel", "CB_entwurf", "RG_topologie", "B_netzliste", "B_stueckliste"})
    if (name == n) return true;
  return false;
}

TControl* Feld(const std::string& name) {
  for (TControl* c : FormSchaltung->Controls())
    if (c->Name == name) return c;
  return nullptr;
}

// An item index as the replay reads it: decimal digits only.
std::optional<int> Index(const std::string& zahl, std::size_t anzahl) {
  if (zahl.empty() || zahl.size() > 9 || zahl.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const unsigned long i = std::stoul(zahl);
  if (i >= anzahl) return std::nullopt;
  return static_cast<int>(i);
}

bool SchaltungAusfuehren(const std::string& text, const std::string& wort, const std::string& name,
                         const std::string& rest, std::string& fehler) {
  if (!FormSchaltung || !FormSchaltung->Visible()) Form1->UserShortCut("F2");
  TControl* c = FormSchaltung ? Feld(name) : nullptr;
  auto* liste = dynamic_cast<TComboBox*>(c);
  auto* gruppe = dynamic_cast<TRadioGroup*>(c);
  auto* feld = dynamic_cast<TEdit*>(c);
  auto* knopf = dynamic_cast<TButton*>(c);
  if (wort == "select" && (liste || gruppe)) {
    const std::size_t anzahl = liste ? liste->Items.size() : gruppe->Items.size();
    const auto index = Index(rest, anzahl);
    if (!index) {
      fehler = Einsetzen(_("Index außerhalb der Einträge in {0}"), {Quoted(text)}) + " (" +
               Einsetzen(_("erlaubt für {0}: 0 bis {1}"), {name, std::to_string(anzahl - 1)}) + ")";
      return false;
    }
    if (liste)
      liste->UserSelect(*index);
    else
      gruppe->UserSelect(*index);
    return true;
  }
  if (wort == "type" && feld) {
    // The whole new text, then Enter: the field takes it at once instead of after a pause.
    feld->UserSetText(rest);
    feld->UserReturn();
    return true;
  }
  if (wort == "click" && knopf && rest.empty()) {
    knopf->UserClick();
    return true;
  }
  fehler = Einsetzen(_("unbekannte Aktion oder Option {0}"), {Quoted(text)});
  return false;
}

}  // namespace

bool Ausfuehren(const std::string& text, std::string& fehler) {
  // Backspace in the frequency-range box: no replay action has it, the window's key does.
  if (text == "backspace:CB_fo") {
    if (Form1 && !Form1->Closed()) Form1->CB_fo->UserBackspace();
    return true;
  }
  const auto a = text.find(':');
  if (a != std::string::npos) {
    const auto b = text.find(':', a + 1);
    const std::string name = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (IstSchaltungsfeld(name)) {
      if (!Form1 || Form1->Closed()) return true;
      return SchaltungAusfuehren(text, text.substr(0, a), name, b == std::string::npos ? "" : text.substr(b + 1),
                                 fehler);
    }
  }
  const std::optional<Aktion> aktion = AktionLesen(text, fehler);
  if (!aktion) return false;
  if (Form1 && !Form1->Closed()) AktionAusfuehren(*aktion);
  return true;
}

}  // namespace holdeq::web
