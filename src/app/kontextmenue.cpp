#include "app/kontextmenue.h"

#include <charconv>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/export_bild.h"
#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/form1.h"
#include "app/meldung.h"
#include "app/neuzeichnen.h"
#include "app/schaltung_fenster.h"
#include "app/zahltext.h"
#include "platform/datei.h"
#include "text/text.h"
#include "zahl/dezimaltext.h"

namespace holdeq {

namespace {

// Asks for a file name and writes it; nothing when the user cancels. What `schreiben` throws
// reaches the error box through the menu.
void Speichern(const TForm1& fenster, const std::string& titel,
               std::vector<std::pair<std::string, std::string>> filter, const std::string& endung,
               const std::function<void(const std::string&)>& schreiben) {
  TSaveDialog dialog;
  dialog.Title = titel;
  dialog.Filter = std::move(filter);
  dialog.FileName = Vorschlagsname(fenster.zustand, endung);
  if (!dialog.Execute()) return;
  schreiben(dialog.FileName);
  dialog.Saved();
}

// The design file, with the circuit of the window "Schaltung" while it shows one.
void EntwurfDesFenstersSchreiben(const Zustand& z, const std::string& pfad) {
  nlohmann::ordered_json entwurf = EntwurfJson(z);
  SchaltungInEntwurf(entwurf);
  WriteWholeFile(pfad, JsonText(entwurf));
}

// Copies the coefficients and says so for a moment, right-aligned in the free band between the
// x axis's labels and the order's group, which no design draws into.
void KoeffizientenKopieren(TForm1& fenster) {
  Clipboard->SetAsText(Koeffizientenzeile(fenster.zustand));
  const std::string text = _("Koeffizienten kopiert");
  fenster.StatusZeigen(text, kClientWidth - 12 - fenster.Canvas->TextWidth(text), 644, fenster.zustand.farbe_text,
                       kMeldungMs);
}

// The picture at scale `s` for a slide, whatever scale the window has: drawn again from the state
// as it is (no design run) on a canvas of its own; the window and its state stay as they are.
void BildMitMassstabSpeichern(TForm1& f, double s) {
  Speichern(f, _("Bild speichern"), {{_("PNG-Bild"), "*.png"}, {_("SVG-Bild"), "*.svg"}}, ".png",
            [&f, s](const std::string& pfad) {
              if (s == f.Massstab()) return BildSchreiben(f, pfad);
              Zustand kopie = f.zustand;
              f.MitMassstab(s, [&] {
                Neuzeichnen(kopie, f, nullptr);
                BildSchreiben(f, pfad);
              });
            });
}

}  // namespace

std::string Koeffizientenzeile(const Zustand& z) {
  return "K = " + TextAllgemein(z.koeff[1]) + "; a = " + TextAllgemein(z.koeff[2]) + "; b = " +
         TextAllgemein(z.koeff[3]);
}

std::string Vorschlagsname(const Zustand& z, const std::string& endung) {
  return "holdeq-n" + std::to_string(z.ordnung) + "-fmax" + DezimalText(z.fmax, Dezimalform::fest, 2) + endung;
}

void KontextmenueEinrichten(TForm1& fenster) {
  TForm1* f = &fenster;
  fenster.PopupMenu.Items = {
      {_("Bild speichern \u2026"), "Ctrl+S",
       [f](TObject*) {
         Speichern(*f, _("Bild speichern"), {{_("PNG-Bild"), "*.png"}, {_("SVG-Bild"), "*.svg"}}, ".png",
                   [f](const std::string& pfad) { BildSchreiben(*f, pfad); });
       }},
      {_("Kurven speichern (CSV) \u2026"), "",
       [f](TObject*) {
         Speichern(*f, _("Kurven speichern"), {{_("CSV-Datei"), "*.csv"}}, ".csv",
                   [f](const std::string& pfad) { KurvenSchreiben(f->zustand, pfad); });
       }},
      {_("Entwurf speichern (JSON) \u2026"), "",
       [f](TObject*) {
         Speichern(*f, _("Entwurf speichern"), {{_("JSON-Datei"), "*.json"}}, ".json",
                   [f](const std::string& pfad) { EntwurfDesFenstersSchreiben(f->zustand, pfad); });
       }},
      {_("Koeffizienten kopieren"), "Ctrl+Shift+C",
       [f](TObject*) { KoeffizientenKopieren(*f); }},
      {_("Bild speichern (Maßstab 2) \u2026"), "", [f](TObject*) { BildMitMassstabSpeichern(*f, 2.0); }},
      {_("Bild speichern (Maßstab 3) \u2026"), "", [f](TObject*) { BildMitMassstabSpeichern(*f, 3.0); }},
  };
}

}  // namespace holdeq
