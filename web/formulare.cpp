// The open windows and their controls as JSON for the page. A control's label is the text the
// window draws on its canvas just left of it on its row, as the desktop shows it; a radio group's and a button's is their caption.
#include "web/formulare.h"

#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/form1.h"
#include "app/kontextmenue.h"
#include "app/schaltung_fenster.h"
#include "app/web_texte.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "platform/utf8.h"
#include "platform/zeichnung.h"
#include "text/text.h"

namespace holdeq::web {

namespace {

using Json = nlohmann::json;

std::string Farbe(TColor c) {
  char t[8];
  std::snprintf(t, sizeof t, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return t;
}

struct Kasten {
  long long x, y, w, h;
};

Kasten Platz(const TForm& f, const TControl& c) {
  const TCanvas& k = *f.Canvas;
  return {k.Scaled(c.Left), k.Scaled(c.Top), k.Scaled(c.Left + c.Width) - k.Scaled(c.Left),
          k.Scaled(c.Top + c.Height) - k.Scaled(c.Top)};
}

bool Innen(const Kasten& k, long long x, long long y) { return x >= k.x && y >= k.y && x < k.x + k.w && y < k.y + k.h; }

// What the labels are looked for in, once per window: its drawing's texts outside every control
// (a number among them is an axis's scale, no label), each with where it ends.
struct Text {
  long long x, y, ende;
  std::string text;
};

std::vector<Text> FreieTexte(const TForm& f) {
  std::vector<Kasten> alle;
  for (const TControl* s : f.Controls()) alle.push_back(Platz(f, *s));
  TWindowFont& schrift = f.Canvas->DrawingFont();
  std::vector<Text> texte;
  const TDrawing zeichnung = f.ClientDrawing();
  for (const TDrawCall& t : zeichnung.Calls()) {
    if (t.Kind != TDrawCall::TKind::Text || t.Text.find_first_not_of(" 0123456789.-") == std::string::npos) continue;
    bool inKontrolle = false;
    for (const Kasten& a : alle) inKontrolle = inKontrolle || Innen(a, t.X1, t.Y1);
    if (!inKontrolle) texte.push_back({t.X1, t.Y1, t.X1 + schrift.TextWidth(DecodeUtf8(t.Text)), t.Text});
  }
  return texte;
}

// The text that ends nearest the control's left on its row: the window's label of it.
std::string Beschriftung(const TForm& f, const std::vector<Text>& texte, const TControl& c) {
  const Kasten k = Platz(f, c);
  const long long zeile = f.Canvas->DrawingFont().LineHeight();
  const long long weit = static_cast<long long>(60 * f.Massstab());
  std::string links;
  long long best = std::numeric_limits<long long>::max();
  for (const Text& t : texte) {
    const long long mitte = t.y + zeile / 2;
    if (mitte >= k.y && mitte < k.y + k.h && t.ende <= k.x + 2 && k.x - t.ende < weit && k.x - t.ende < best) {
      best = k.x - t.ende;
      links = t.text;
    }
  }
  return links;
}

// A list without a label of its own right beside a field (a unit after its value) takes the field's.
std::string Nachbarbeschriftung(const TForm& f, const std::vector<Text>& texte, const TControl& c) {
  for (const TControl* n : f.Controls())
    if (dynamic_cast<const TEdit*>(n) && n->Top == c.Top && c.Left - (n->Left + n->Width) >= 0 &&
        c.Left - (n->Left + n->Width) < 10)
      return Beschriftung(f, texte, *n);
  return "";
}

Json Steuerelement(const TForm& f, const std::vector<Text>& texte, const TControl& c) {
  const Kasten k = Platz(f, c);
  std::string art, beschriftung, text, getippt;
  std::vector<std::string> eintraege;
  int index = -1;
  bool editierbar = false;
  int spalten = 1;
  if (const auto* b = dynamic_cast<const TComboBox*>(&c)) {
    art = "combobox";
    beschriftung = Beschriftung(f, texte, c);
    if (beschriftung.empty()) beschriftung = Nachbarbeschriftung(f, texte, c);
    eintraege = b->Items;
    index = b->ItemIndex();
    text = b->Text();
    getippt = b->TypedText();
    editierbar = b->Style == TComboBoxStyle::csDropDown;
  } else if (const auto* g = dynamic_cast<const TRadioGroup*>(&c)) {
    art = "radiogroup";
    beschriftung = g->Caption.empty() ? Beschriftung(f, texte, c) : g->Caption;
    eintraege = g->Items;
    index = g->ItemIndex();
    spalten = g->Columns;
  } else if (const auto* n = dynamic_cast<const TButton*>(&c)) {
    art = "button";
    beschriftung = n->Caption;
  } else if (const auto* e = dynamic_cast<const TEdit*>(&c)) {
    art = "edit";
    beschriftung = Beschriftung(f, texte, c);
    text = e->Text();
  }
  // A control the window labels nowhere: the page's own name for it.
  for (const web_texte::Benennung& b : web_texte::kBenennungen)
    if (beschriftung.empty() && c.Name == b.steuerelement) beschriftung = _(b.name);
  return {{"art", art},       {"name", c.Name},         {"x", k.x},          {"y", k.y},
          {"w", k.w},         {"h", k.h},               {"beschriftung", beschriftung},
          {"eintraege", eintraege}, {"index", index},   {"text", text},      {"getippt", getippt},
          {"editierbar", editierbar}, {"aktiv", c.Enabled}, {"tab", c.TabOrder}, {"spalten", spalten}};
}

Json Formular(const char* name, const TForm& f) {
  const std::vector<Text> texte = FreieTexte(f);
  Json steuerelemente = Json::array();
  for (const TControl* c : f.Controls()) steuerelemente.push_back(Steuerelement(f, texte, *c));
  return {{"name", name},
          {"titel", f.Caption},
          {"breite", f.Canvas->Width()},
          {"hoehe", f.Canvas->Height()},
          {"farbe", Farbe(f.Color)},
          {"steuerelemente", std::move(steuerelemente)}};
}

// As text; an invalid UTF-8 byte (none is expected) becomes U+FFFD instead of an exception.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

const TForm* OffenesFormular(int nummer) {
  if (nummer == 0) return Form1;
  if (nummer == 1 && FormSchaltung && FormSchaltung->Visible()) return FormSchaltung;
  return nullptr;
}

std::string FormulareJson() {
  Json menue = Json::object();
  const std::pair<const char*, const char*> texte[] = {
      {"bild", "Bild speichern \u2026"},          {"kurven", "Kurven speichern (CSV) \u2026"},
      {"entwurf", "Entwurf speichern (JSON) \u2026"}, {"koeffizienten", "Koeffizienten kopieren"},
      {"schaltung", "Schaltung \u2026"},          {"kopiert", "Koeffizienten kopiert"},
      {"png", web_texte::kBildPng},               {"svg", web_texte::kBildSvg},
      {"fehler", "Fehler"},                       {"ok", "OK"}};
  for (const auto& [schluessel, deutsch] : texte) menue[schluessel] = _(deutsch);
  Json formulare = Json::array();
  if (Form1) formulare.push_back(Formular("Form1", *Form1));
  if (const TForm* f = OffenesFormular(1)) formulare.push_back(Formular("Schaltung", *f));
  Json alles = {{"massstab", Application->Massstab()}, {"menue", std::move(menue)}, {"formulare", std::move(formulare)}};
  // The name the save dialogs propose, without its ending (the page's PNG takes it).
  if (Form1) alles["vorschlag"] = Vorschlagsname(Form1->zustand, "");
  return Dump(alles);
}

std::string FehlerJson(const std::vector<std::string>& meldungen) { return Dump(Json(meldungen)); }

}  // namespace holdeq::web
