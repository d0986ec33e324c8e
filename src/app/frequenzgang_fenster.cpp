/*
 * Keeps a window of four plots in step with a design. A task enters through Folgen, Rechnen turns
 * it into curves under the control of rechnung_, and Zeigen stores the result in the members that
 * Zeichnen paints from. auftrag_ is the task last handed in and gezeigt_ the one whose curves are
 * on screen; they can differ while a calculation is under way, so drawing reads gezeigt_. The free
 * functions at the end choose the task, from FormSchaltung while that is visible and otherwise
 * from the main window's design, and reach the one window through FormFrequenzgang.
 */
#include "app/frequenzgang_fenster.h"

#include <algorithm>
#include <stdexcept>

#include "app/export_bild.h"
#include "app/farben.h"
#include "app/entwurfswahl.h"
#include "app/fehlertext.h"
#include "app/form1.h"
#include "app/frequenzgang_csv.h"
#include "app/groesse.h"
#include "app/schaltung_fenster.h"
#include "app/schaltung_texte.h"
#include "circuit/werttext.h"
#include "platform/backend.h"
#include "platform/datei.h"
#include "text/text.h"

namespace holdeq {

TFormFrequenzgang* FormFrequenzgang = nullptr;

namespace {

constexpr int kAchseLinks = 110, kAchseOben = 10, kAchseHoehe = 21;

// Asks for a file name and writes it; nothing when the user cancels.
void Speichern(TFormFrequenzgang& f, const std::string& titel, std::vector<std::pair<std::string, std::string>> filter,
               const std::string& endung, const std::function<void(const std::string&)>& schreiben) {
  // Finishes a pending calculation first, so that the order in the file name and the curves
  // written belong to the same task.
  f.Nachholen();
  TSaveDialog dialog;
  dialog.Title = titel;
  dialog.Filter = std::move(filter);
  std::string name = "holdeq-frequenzgang-n";
  name += std::to_string(f.Auftrag().aufgabe.ordnung);
  name += endung;
  dialog.FileName = name;
  if (!dialog.Execute()) return;
  schreiben(dialog.FileName);
  // Reached only when `schreiben` has not thrown.
  dialog.Saved();
}

}  // namespace

// Rechnen is static and works only on the task it is given, so it can run beside the event loop
// without touching the window. rechnung_ is declared last in the class and thus destroyed first,
// while the members that Zeigen writes still exist.
TFormFrequenzgang::TFormFrequenzgang()
    : TForm(kFgBreite, kFgHoehe), rechnung_(&Rechnen, [this](Ergebnis&& e) { Zeigen(std::move(e)); }) {
  Caption = _("Frequenzgang");
  CB_achse = new TComboBox(this);
  CB_achse->Name = "CB_achse";
  CB_achse->Left = kAchseLinks, CB_achse->Top = kAchseOben, CB_achse->Width = 130, CB_achse->Height = kAchseHoehe;
  CB_achse->Style = TComboBoxStyle::csDropDownList;
  CB_achse->Items = {_("linear"), _("logarithmisch")};
  CB_achse->DropDownCount = 2;
  CB_achse->SetItemIndex(0);
  CB_achse->TabOrder = 0;
  CB_achse->OnClick = [this](TObject*) {
    // The readout was found by mouse position on the old axis; on the new one the same position
    // stands for another frequency.
    zeiger_.reset();
    Zeichnen();
  };
  OnCreate = [this](TObject*) {
    Platzieren();
    Show();
  };
  OnMausBewegung = [this](int x, int y) { MausBewegt(x, y); };
  PopupMenu.Items = {
      {_("Kurven speichern (CSV) \u2026"), "",
       [this](TObject*) {
         // g_ is read when the inner function runs, after Nachholen, and so holds the finished
         // curves.
         Speichern(*this, _("Kurven speichern"), {{_("CSV-Datei"), "*.csv"}}, ".csv",
                   [this](const std::string& pfad) { WriteWholeFile(pfad, FrequenzgangCsv(g_)); });
       }},
      {_("Bild speichern \u2026"), "Ctrl+S",
       [this](TObject*) {
         Speichern(*this, _("Bild speichern"), {{_("PNG-Bild"), "*.png"}, {_("SVG-Bild"), "*.svg"}}, ".png",
                   [this](const std::string& pfad) { BildSchreiben(*this, pfad); });
       }},
      GroessenMenue(),
  };
  OnGroesse = [this](int breite, int hoehe) { GroesseAnpassen(*this, breite, hoehe); };
  OnMassstab = [this](TObject*) {
    GroessenMenueMarkieren(*this);
    Zeichnen();
  };
}

TFormFrequenzgang::~TFormFrequenzgang() {
  // Other functions test this pointer before they use the window, so it must not outlive it.
  if (FormFrequenzgang == this) FormFrequenzgang = nullptr;
}

void TFormFrequenzgang::Platzieren() {
  // Below and right of the main window's top left, kept on the screen.
  Left = std::clamp(Form1 ? Form1->Left + 60 : 0, 0, std::max(0, Screen->Width - Width));
  // The inner max keeps the upper bound from going below 0, as std::clamp needs low <= high. With
  // a screen 1000 high, a window 700 high and Form1 at 500, 560 is cut to 300; a window higher
  // than the screen gets 0.
  Top = std::clamp(Form1 ? Form1->Top + 60 : 0, 0, std::max(0, Screen->Height - Height));
}

void TFormFrequenzgang::Folgen(FrequenzgangAuftrag a) {
  auftrag_ = std::move(a);
  // A hidden window only remembers the task and computes nothing.
  if (Visible()) rechnung_.Anfordern(auftrag_);
}

void TFormFrequenzgang::Nachholen() { rechnung_.Sofort(); }

// A circuit that came with the task is used as it is, and one is computed only if there is neither
// a circuit nor a reason against it. A failure travels in the result instead of being thrown, so
// the design's own curves still arrive.
TFormFrequenzgang::Ergebnis TFormFrequenzgang::Rechnen(const FrequenzgangAuftrag& a) {
  Ergebnis e{a, {}, nullptr};
  std::optional<Schaltung> s = a.schaltung;
  if (!s && a.fehler.empty()) {
    try {
      s = SchaltungBerechnen(a.aufgabe, Umfang::teile);  // the curves need the parts, not the tolerances
    } catch (...) {
      e.ausnahme = std::current_exception();
    }
  }
  e.g = FrequenzgangAus(a.aufgabe, s ? &*s : nullptr);
  // A circuit that cannot be realised gives its first hint as the reason, unless an exception or
  // an earlier reason is there already.
  if (s && !s->realisiert && !e.ausnahme && e.auftrag.fehler.empty())
    e.auftrag.fehler = s->hinweise.empty() ? std::string("–") : HinweisText(s->hinweise.front());
  return e;
}

void TFormFrequenzgang::Zeigen(Ergebnis&& e) {
  std::string grund = e.auftrag.fehler;
  if (e.ausnahme) {
    try {
      std::rethrow_exception(e.ausnahme);
    } catch (const std::exception& x) {
      grund = Fehlertext(x);
    } catch (...) {
      grund = _("Unbekannter Fehler");
    }
  }
  // Refers into e.auftrag, so it must be used before the move below. fmax is a fraction of f_s:
  // 0.4 at 48000 Hz puts the band edge at 19200 Hz.
  const SchaltungsAufgabe& A = e.auftrag.aufgabe;
  // {0} the order, {1} f_s, {2} the band edge in hertz, {3} f_max/f_s.
  kopf_ = Einsetzen(_("Ordnung {0}, f_s = {1}, Nutzband bis {2} (f_max/f_s = {3})"),
                    {std::to_string(A.ordnung), FrequenzText(A.fs), FrequenzText(A.fmax * A.fs), Zahl(A.fmax, 4)});
  fehler_ = grund.empty() ? std::string() : Einsetzen(_("keine Schaltung: {0}"), {grund});
  gezeigt_ = std::move(e.auftrag);
  g_ = std::move(e.g);
  // The old index belongs to the previous curves and may lie beyond the end of the new ones.
  zeiger_.reset();
  Zeichnen();
}

void TFormFrequenzgang::Zeichnen() {
  const bool invertiert = gezeigt_.invertiert;
  const Farbschema& schema = SchemaVon(invertiert);
  Color = schema.fenster;
  CB_achse->Color = Color;
  CB_achse->Font.Color = schema.rollen.text;
  Repaint();
  FrequenzgangSicht s{&g_, CB_achse->ItemIndex() == 1, invertiert, kopf_, fehler_, zeiger_};
  FrequenzgangBlatt(*Canvas, s, kAchseLinks, kAchseOben, kAchseHoehe);
}

void TFormFrequenzgang::MausBewegt(int x, int y) {
  std::optional<std::pair<int, std::size_t>> neu;
  // Without curves `neu` stays empty, which also clears an earlier readout.
  if (!g_.f_hz.empty()) {
    // Must take curves and axis from the same members as Zeichnen, or the hit test would not match
    // the picture.
    const FrequenzgangSicht s{&g_, CB_achse->ItemIndex() == 1, gezeigt_.invertiert, "", "", std::nullopt};
    const std::array<Plot, 4> plots = FrequenzgangPlots(s);
    for (int i = 0; i < 4 && !neu; ++i)
      if (const auto index = PlotIndex(plots[static_cast<std::size_t>(i)], x, y)) neu = std::pair(i, *index);
  }
  // Redraws only when the plot or the frequency index changes, not on every mouse movement.
  if (neu == zeiger_) return;
  zeiger_ = neu;
  Zeichnen();
}

FrequenzgangAuftrag FrequenzgangAuftragVon(const Entwurfsstand& stand) {
  if (FormSchaltung && FormSchaltung->Visible()) {
    const TFormSchaltung& s = *FormSchaltung;
    FrequenzgangAuftrag a{s.Aufgabe(), std::nullopt, s.Fehler(), s.Stand().invertiert};
    if (a.fehler.empty()) a.schaltung = s.Ergebnis();
    return a;
  }
  // The design the window "Schaltung" would take with its inputs as they start (and as --response
  // takes it): on the event loop, where the optima under bounds are kept.
  FrequenzgangAuftrag a{AufgabeVon(SchaltungsEingaben{}, stand), std::nullopt, stand.fehler, stand.invertiert};
  if (a.fehler.empty()) {
    try {
      // If this throws, a.aufgabe keeps the value from AufgabeVon, and the design's curves can
      // still be drawn beside the reason.
      a.aufgabe = AufgabeGewaehlt(SchaltungsEingaben{}, Entwurfswahl::fenster, stand);
    } catch (const std::exception& e) {
      a.fehler = Fehlertext(e);
    }
  }
  return a;
}

void FrequenzgangOeffnen(const Entwurfsstand& stand) {
  if (!FormFrequenzgang)
    Application->CreateForm(FormFrequenzgang);
  else
    FormFrequenzgang->Show();
  // Comes after showing the window, because Folgen starts a calculation only when it is visible.
  FormFrequenzgang->Folgen(FrequenzgangAuftragVon(stand));
}

namespace {

// Runs `folgen` on the window while it shows; what it raises goes to the error box.
void Gefangen(const std::function<void(TFormFrequenzgang&)>& folgen) {
  if (FormFrequenzgang && FormFrequenzgang->Visible()) Abgefangen([&folgen] { folgen(*FormFrequenzgang); });
}

}  // namespace

void FrequenzgangFolgen(const Entwurfsstand& stand) {
  if (FormSchaltung && FormSchaltung->Visible()) return;  // it follows the circuit that window shows
  // The task is built inside the guarded call, so its exceptions are caught too and a hidden
  // window costs no work.
  Gefangen([&stand](TFormFrequenzgang& w) { w.Folgen(FrequenzgangAuftragVon(stand)); });
}

void FrequenzgangFolgtSchaltung(FrequenzgangAuftrag a) {
  Gefangen([&a](TFormFrequenzgang& w) { w.Folgen(std::move(a)); });
}

void FrequenzgangBildSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad, bool svg) {
  if (!FormFrequenzgang)
    Application->CreateForm(FormFrequenzgang);
  else
    FormFrequenzgang->Show();
  FormFrequenzgang->Folgen({AufgabeDerOptionen(o, z), std::nullopt, "", z.invertiert});
  // Without this the file could be written before the new curves have reached the window.
  FormFrequenzgang->Nachholen();
  if (svg)
    FormFrequenzgang->WriteClientSvg(pfad);
  else
    FormFrequenzgang->WriteClientPng(pfad);
}

TMenuItem FrequenzgangMenuepunkt(std::function<Entwurfsstand()> stand) {
  // `stand` is called when the item is chosen, so the window gets the design of that moment.
  return {_("Frequenzgang \u2026"), "F3", [stand = std::move(stand)](TObject*) { FrequenzgangOeffnen(stand()); }};
}

}  // namespace holdeq
