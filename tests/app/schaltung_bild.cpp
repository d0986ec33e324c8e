// Helper of the window tests: the picture of the window "Schaltung" as the headless platform
// draws it, after start-up, F2 and the given actions, in the order given:
//   schaltung_bild OUT.png [select:CONTROL:INDEX | fs:TEXT | gbw:TEXT ...]
// select picks an item of a list or radio group of either window; fs and gbw give the field of f_s
// or of the GBW a new text as typed, without a pause: a valid one is not taken, a refused one is
// marked.
#include <cstdio>
#include <exception>
#include <string>

#include "app/form1.h"
#include "app/schaltung_fenster.h"
#include "platform/forms.h"

namespace {

using namespace holdeq;

TControl* Steuerelement(const std::string& name) {
  for (TForm* f : {static_cast<TForm*>(Form1), static_cast<TForm*>(FormSchaltung)})
    for (TControl* c : f->Controls())
      if (c->Name == name) return c;
  throw std::runtime_error("kein Steuerelement " + name);
}

void Ausfuehren(const std::string& a) {
  if (a.rfind("fs:", 0) == 0) return FormSchaltung->E_fs->UserSetText(a.substr(3));
  if (a.rfind("gbw:", 0) == 0) return FormSchaltung->E_gbw->UserSetText(a.substr(4));
  const auto zweiter = a.rfind(':');
  if (a.rfind("select:", 0) != 0 || zweiter < 7) throw std::runtime_error("unbekannte Aktion " + a);
  TControl* c = Steuerelement(a.substr(7, zweiter - 7));
  const int index = std::stoi(a.substr(zweiter + 1));
  if (auto* box = dynamic_cast<TComboBox*>(c))
    box->UserSelect(index);
  else
    dynamic_cast<TRadioGroup&>(*c).UserSelect(index);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: schaltung_bild OUT.png [select:CONTROL:INDEX | fs:TEXT | gbw:TEXT ...]\n");
    return 2;
  }
  try {
    Application->Initialize(TBackendKind::Headless);
    Application->CreateForm(Form1);
    Form1->UserShortCut("F2");
    for (int i = 2; i < argc; ++i) Ausfuehren(argv[i]);
    FormSchaltung->WriteClientPng(argv[1]);
    const bool fehlerfrei = Application->Errors().empty();
    Application->Finish();
    return fehlerfrei ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "schaltung_bild: %s\n", e.what());
    return 1;
  }
}
