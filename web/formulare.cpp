// The open windows and their controls as JSON for the page. A control's label is the text the
// window draws beside it on its canvas (left of it on its row, else just above it), as the
// desktop shows it; a radio group's and a button's is their caption.
#include "web/formulare.h"

#include <cstdio>
#include <limits>

#include "app/form1.h"
#include "app/schaltung_fenster.h"
#include "app/web_texte.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "platform/utf8.h"
#include "platform/zeichnung.h"
#include "text/text.h"

namespace holdeq::web {

namespace {

std::string Zitat(const std::string& s) {
  std::string z = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      z += '\\';
      z += static_cast<char>(c);
    } else if (c < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04x", c);
      z += hex;
    } else {
      z += static_cast<char>(c);
    }
  }
  return z + "\"";
}

std::string Farbe(TColor c) {
  char t[8];
  std::snprintf(t, sizeof t, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return Zitat(t);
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

// The canvas text that ends nearest the control's left on its row: the window's label of it. A
// number there is an axis's scale, no label.
std::string Beschriftung(const TForm& f, const TControl& c) {
  const Kasten k = Platz(f, c);
  std::vector<Kasten> alle;
  for (const TControl* s : f.Controls()) alle.push_back(Platz(f, *s));
  TWindowFont& schrift = f.Canvas->DrawingFont();
  const long long zeile = schrift.LineHeight();
  const long long weit = static_cast<long long>(60 * f.Massstab());
  std::string links;
  long long best = std::numeric_limits<long long>::max();
  const TDrawing zeichnung = f.ClientDrawing();
  for (const TDrawCall& t : zeichnung.Calls()) {
    if (t.Kind != TDrawCall::TKind::Text || t.Text.find_first_not_of(" 0123456789.-") == std::string::npos) continue;
    bool inKontrolle = false;
    for (const Kasten& a : alle) inKontrolle = inKontrolle || Innen(a, t.X1, t.Y1);
    if (inKontrolle) continue;
    const long long ende = t.X1 + schrift.TextWidth(DecodeUtf8(t.Text));
    const long long mitte = t.Y1 + zeile / 2;
    if (mitte >= k.y && mitte < k.y + k.h && ende <= k.x + 2 && k.x - ende < weit && k.x - ende < best) {
      best = k.x - ende;
      links = t.Text;
    }
  }
  return links;
}

std::string Liste(const std::vector<std::string>& eintraege) {
  std::string s = "[";
  for (const std::string& e : eintraege) s += (s.size() > 1 ? "," : "") + Zitat(e);
  return s + "]";
}

// A list without a label of its own right beside a field (a unit after its value) takes the field's.
std::string Nachbarbeschriftung(const TForm& f, const TControl& c) {
  for (const TControl* n : f.Controls())
    if (dynamic_cast<const TEdit*>(n) && n->Top == c.Top && c.Left - (n->Left + n->Width) >= 0 &&
        c.Left - (n->Left + n->Width) < 10)
      return Beschriftung(f, *n);
  return "";
}

std::string Steuerelement(const TForm& f, const TControl& c) {
  const Kasten k = Platz(f, c);
  std::string art, beschriftung, eintraege = "[]", text, getippt;
  int index = -1;
  bool editierbar = false;
  int spalten = 1;
  if (const auto* b = dynamic_cast<const TComboBox*>(&c)) {
    art = "combobox";
    beschriftung = Beschriftung(f, c);
    if (beschriftung.empty()) beschriftung = Nachbarbeschriftung(f, c);
    eintraege = Liste(b->Items);
    index = b->ItemIndex();
    text = b->Text();
    getippt = b->TypedText();
    editierbar = b->Style == TComboBoxStyle::csDropDown;
  } else if (const auto* g = dynamic_cast<const TRadioGroup*>(&c)) {
    art = "radiogroup";
    beschriftung = g->Caption.empty() ? Beschriftung(f, c) : g->Caption;
    eintraege = Liste(g->Items);
    index = g->ItemIndex();
    spalten = g->Columns;
  } else if (const auto* n = dynamic_cast<const TButton*>(&c)) {
    art = "button";
    beschriftung = n->Caption;
  } else if (const auto* e = dynamic_cast<const TEdit*>(&c)) {
    art = "edit";
    beschriftung = Beschriftung(f, c);
    text = e->Text();
  }
  // A control the window labels nowhere: the page's own name for it.
  for (const web_texte::Benennung& b : web_texte::kBenennungen)
    if (beschriftung.empty() && c.Name == b.steuerelement) beschriftung = _(b.name);
  return "{\"art\":" + Zitat(art) + ",\"name\":" + Zitat(c.Name) + ",\"x\":" + std::to_string(k.x) +
         ",\"y\":" + std::to_string(k.y) + ",\"w\":" + std::to_string(k.w) + ",\"h\":" + std::to_string(k.h) +
         ",\"beschriftung\":" + Zitat(beschriftung) + ",\"eintraege\":" + eintraege +
         ",\"index\":" + std::to_string(index) + ",\"text\":" + Zitat(text) + ",\"getippt\":" + Zitat(getippt) +
         ",\"editierbar\":" + (editierbar ? "true" : "false") + ",\"aktiv\":" + (c.Enabled ? "true" : "false") +
         ",\"tab\":" + std::to_string(c.TabOrder) + ",\"spalten\":" + std::to_string(spalten) + "}";
}

std::string Formular(const char* name, const TForm& f) {
  std::string s = "{\"name\":" + Zitat(name) + ",\"titel\":" + Zitat(f.Caption) +
                  ",\"breite\":" + std::to_string(f.Canvas->Width()) + ",\"hoehe\":" +
                  std::to_string(f.Canvas->Height()) + ",\"farbe\":" + Farbe(f.Color) + ",\"steuerelemente\":[";
  bool erstes = true;
  for (const TControl* c : f.Controls()) {
    s += (erstes ? "" : ",") + Steuerelement(f, *c);
    erstes = false;
  }
  return s + "]}";
}

}  // namespace

const TForm* OffenesFormular(int nummer) {
  if (nummer == 0) return Form1;
  if (nummer == 1 && FormSchaltung && FormSchaltung->Visible()) return FormSchaltung;
  return nullptr;
}

std::string FormulareJson() {
  std::string s = "{\"massstab\":" + std::to_string(Application->Massstab()) + ",\"menue\":{";
  const std::pair<const char*, const char*> menue[] = {
      {"bild", "Bild speichern \u2026"},          {"kurven", "Kurven speichern (CSV) \u2026"},
      {"entwurf", "Entwurf speichern (JSON) \u2026"}, {"koeffizienten", "Koeffizienten kopieren"},
      {"schaltung", "Schaltung \u2026"},          {"kopiert", "Koeffizienten kopiert"},
      {"png", web_texte::kBildPng},               {"svg", web_texte::kBildSvg},
      {"fehler", "Fehler"},                       {"ok", "OK"}};
  bool erstes = true;
  for (const auto& [schluessel, deutsch] : menue) {
    s += std::string(erstes ? "" : ",") + "\"" + schluessel + "\":" + Zitat(_(deutsch));
    erstes = false;
  }
  s += "},\"formulare\":[";
  if (Form1) s += Formular("Form1", *Form1);
  if (const TForm* f = OffenesFormular(1)) s += "," + Formular("Schaltung", *f);
  return s + "]}";
}

std::string FehlerJson(const std::vector<std::string>& meldungen) { return Liste(meldungen); }

}  // namespace holdeq::web
