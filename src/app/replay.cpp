/*
 * Runs the program without a screen: it creates the main window on the headless backend, feeds it
 * the listed actions and then writes the report and the requested files. AktionAusfuehren finds a
 * control by name and calls its User method, and Bericht prints the state that results.
 * WiedergabeAusfuehren relies on the order of its local objects, since their destructors detach
 * the trace and finish the application.
 */
#include "app/replay.h"

#include <ostream>

#include "app/form1.h"
#include "app/groesse.h"
#include "app/optionen.h"
#include "app/zahltext.h"
#include "platform/datei.h"
#include "text/text.h"

namespace holdeq {

namespace {

TControl* SteuerelementNamens(const std::string& name) {
  for (TControl* c : Form1->Controls())
    if (c->Name == name) return c;
  throw std::logic_error(Einsetzen(_("kein Steuerelement {0}"), {name}));
}

}  // namespace

void AktionAusfuehren(const Aktion& a) {
  TControl* c = SteuerelementNamens(a.steuerelement);
  switch (a.art) {
    case Aktion::Art::Auswahl:
      // A control that is no combo box must be a radio group; for another kind the reference cast
      // throws std::bad_cast.
      if (auto* box = dynamic_cast<TComboBox*>(c))
        box->UserSelect(a.index);
      else
        dynamic_cast<TRadioGroup&>(*c).UserSelect(a.index);
      break;
    case Aktion::Art::Klick:
      dynamic_cast<TButton&>(*c).UserClick();
      break;
    case Aktion::Art::Tippen:
      dynamic_cast<TComboBox&>(*c).UserType(a.text);
      break;
  }
}

namespace {

std::string Zeile(const char* name, extended v) { return std::string(name) + " = " + TextExakt(v) + "\n"; }

}  // namespace

std::string Bericht(const Zustand& z) {
  std::string s;
  s += Zeile("fmax", z.fmax);
  s += Zeile("fo", z.fo);
  s += Zeile("gmax", z.gmax);
  s += Zeile("gmin", z.gmin);
  s += "ordnung = " + std::to_string(z.ordnung) + "\n";
  s += std::string("invertiert = ") + (z.invertiert ? "true" : "false") + "\n";
  s += Zeile("df", z.df);
  s += Zeile("koeff[1]", z.koeff[1]);
  s += Zeile("koeff[2]", z.koeff[2]);
  s += Zeile("koeff[3]", z.koeff[3]);
  s += Zeile("restwert", z.restwert);
  s += Zeile("maxfehler", z.maxfehler);
  return s;
}

int WiedergabeAusfuehren(const Wiedergabe& w, std::ostream& aus, std::ostream& meldungen,
                         const std::function<void(Zustand&)>& vorher) {
  // Declared first and so destroyed last: it outlives the window's teardown and every message of
  // the run.
  std::optional<TSpracheFuer> sprache;
  if (w.sprache) sprache.emplace(*w.sprache);
  int status = 0;
  // A file that fails is named and the run goes on: the other file is still written.
  auto versuchen = [&](const char* option, auto&& schritt) {
    try {
      schritt();
    } catch (const std::exception& e) {
      meldungen << "holdeq: " << option << " " << e.what() << std::endl;
      status = 3;
    }
  };
  // The trace goes to its file as it is recorded.
  std::optional<TFileWriter> traceDatei;
  // If opening fails, `traceDatei` stays empty, the run goes on untraced and the status is 3.
  if (w.trace) versuchen("--trace", [&] { traceDatei.emplace(*w.trace); });
  TTrace aufzeichnung;
  if (traceDatei) aufzeichnung.StreamTo(&*traceDatei);
  // Ends the run on every way out, before the trace that the canvas points to is gone.
  struct Lauf {
    ~Lauf() {
      // Form1 is still null here when start-up threw before creating it.
      if (Form1) Form1->Canvas->SetTrace(nullptr);
      Application->Finish();
      Form1 = nullptr;
    }
  } lauf;
  Application->Initialize(TBackendKind::Headless);
  StartMassstab = w.massstab.value_or(1.0);
  Application->MassstabSetzen(StartMassstab);
  {
    // The block ends this object's life as soon as the form is created; without a trace file it
    // gets a null pointer.
    TAufzeichnungBeimStart start(traceDatei ? &aufzeichnung : nullptr);
    Application->CreateForm(Form1);
  }
  if (vorher) vorher(Form1->zustand);
  for (const Aktion& a : w.aktionen) {
    // An action can close the window; the actions after it are then skipped.
    if (Form1->Closed()) break;
    AktionAusfuehren(a);
  }
  Application->Run();
  if (!Application->Errors().empty()) status = 3;
  if (w.bericht) aus << Bericht(Form1->zustand) << std::flush;
  if (traceDatei) versuchen("--trace", [&] { traceDatei->Commit(); });
  // Options without a writer, or whose file was not asked for, are passed over.
  for (const Option& o : Optionen())
    if (o.schreiben && o.ziel.datei(w)) versuchen(o.name, [&] { o.schreiben(w, *o.ziel.datei(w)); });
  return status;
}

}  // namespace holdeq
