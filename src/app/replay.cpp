#include "app/replay.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/form1.h"
#include "app/parameter.h"
#include "app/zahltext.h"
#include "platform/datei.h"
#include "platform/zitat.h"

namespace holdeq {

namespace {

const std::string kErlaubt =
    std::string("erlaubt: select:CONTROL:INDEX, click:B_invertieren, click:Button1, type:CB_fo:TEXT, "
                "--report, --trace FILE, --png FILE, --svg FILE, --csv FILE, --json FILE, ") +
    kSchaltungsOptionenErlaubt;

// The options that name a file: each checked before the run and written after the last action,
// in this order. The trace has no writer here: it goes to its file as it is recorded.
struct Dateiausgabe {
  const char* option;
  std::optional<std::string> Wiedergabe::*ziel;
  void (*schreiben)(const Wiedergabe& w, const std::string& pfad);
};
const Dateiausgabe kDateiausgaben[] = {
    {"--trace", &Wiedergabe::trace, nullptr},
    {"--png", &Wiedergabe::png, [](const Wiedergabe&, const std::string& pfad) { Form1->WriteClientPng(pfad); }},
    {"--svg", &Wiedergabe::svg, [](const Wiedergabe&, const std::string& pfad) { Form1->WriteClientSvg(pfad); }},
    {"--csv", &Wiedergabe::csv,
     [](const Wiedergabe&, const std::string& pfad) { KurvenSchreiben(Form1->zustand, pfad); }},
    {"--json", &Wiedergabe::json,
     [](const Wiedergabe& w, const std::string& pfad) { EntwurfMitSchaltungSchreiben(w.schaltung, Form1->zustand, pfad); }},
    {"--netlist", &Wiedergabe::netzliste,
     [](const Wiedergabe& w, const std::string& pfad) { NetzlisteSchreiben(w.schaltung, Form1->zustand, pfad); }},
};

const Dateiausgabe* DateiausgabeNamens(const std::string& option) {
  const auto d = std::find_if(std::begin(kDateiausgaben), std::end(kDateiausgaben),
                              [&](const Dateiausgabe& a) { return option == a.option; });
  return d == std::end(kDateiausgaben) ? nullptr : d;
}

// An item index: decimal digits only, leading zeros allowed, any length. nullopt for anything
// else; a number too large for the list comes back as `anzahl` (one past the last item).
std::optional<std::size_t> IndexLesen(const std::string& zahl, std::size_t anzahl) {
  if (zahl.empty() || zahl.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const std::string ziffern = zahl.substr(std::min(zahl.find_first_not_of('0'), zahl.size()));
  if (ziffern.size() > 9) return anzahl;
  return std::min<std::size_t>(ziffern.empty() ? 0 : std::stoul(ziffern), anzahl);
}

std::optional<Aktion> AktionLesen(const std::string& arg, std::string& fehler) {
  const auto doppelpunkt = arg.find(':');
  const std::string art = arg.substr(0, doppelpunkt);
  const std::string rest = doppelpunkt == std::string::npos ? "" : arg.substr(doppelpunkt + 1);
  if (doppelpunkt != std::string::npos && art == "click") {
    if (rest == "B_invertieren" || rest == "Button1") return Aktion{Aktion::Art::Klick, rest, 0, ""};
    fehler = "unbekannte Schaltfläche in " + Quoted(arg) + " (erlaubt: click:B_invertieren, click:Button1)";
    return std::nullopt;
  }
  if (doppelpunkt != std::string::npos && art == "select") {
    const auto zweiter = rest.find(':');
    const std::string name = rest.substr(0, zweiter);
    const Parameterliste* liste = ParameterlisteNamens(name);
    if (!liste) {
      fehler = "unbekanntes Steuerelement in " + Quoted(arg) +
               " (erlaubt: select:CB_fmax|RG_Ordnung|cb_max|cb_min|CB_fo:INDEX)";
      return std::nullopt;
    }
    const std::string erlaubt = " (erlaubt für " + name + ": 0 bis " + std::to_string(liste->eintraege.size() - 1) + ")";
    const std::string zahl = zweiter == std::string::npos ? "" : rest.substr(zweiter + 1);
    if (zahl.empty()) {
      fehler = "Index fehlt in " + Quoted(arg) + erlaubt;
      return std::nullopt;
    }
    const auto index = IndexLesen(zahl, liste->eintraege.size());
    if (!index) {
      fehler = "Index ist keine Dezimalzahl in " + Quoted(arg) + erlaubt;
      return std::nullopt;
    }
    if (*index >= liste->eintraege.size()) {
      fehler = "Index außerhalb der Einträge in " + Quoted(arg) + erlaubt;
      return std::nullopt;
    }
    return Aktion{Aktion::Art::Auswahl, name, static_cast<int>(*index), ""};
  }
  if (doppelpunkt != std::string::npos && art == "type") {
    const auto zweiter = rest.find(':');
    if (zweiter == std::string::npos || rest.substr(0, zweiter) != "CB_fo") {
      fehler = "Eingabe nur in das Eingabefeld von CB_fo: " + Quoted(arg) + " (erlaubt: type:CB_fo:TEXT)";
      return std::nullopt;
    }
    return Aktion{Aktion::Art::Tippen, "CB_fo", 0, rest.substr(zweiter + 1)};
  }
  fehler = "unbekannte Aktion oder Option " + Quoted(arg) + " (" + kErlaubt + ")";
  return std::nullopt;
}

bool DateiOption(const std::vector<std::string>& arg, std::size_t& i, std::optional<std::string>& ziel,
                 std::string& fehler) {
  const std::string& option = arg[i];
  if (ziel) {
    fehler = option + " doppelt angegeben (erlaubt: einmal " + option + " FILE)";
    return false;
  }
  if (i + 1 >= arg.size()) {
    fehler = option + " ohne Dateinamen (erlaubt: " + option + " FILE)";
    return false;
  }
  const std::string& pfad = arg[i + 1];
  if (pfad.empty()) {
    fehler = option + " braucht einen Dateinamen (erlaubt: " + option + " FILE)";
    return false;
  }
  // Most likely a forgotten file name before the next option.
  if (pfad.rfind("--", 0) == 0) {
    fehler = option + " ohne Dateinamen vor " + Quoted(pfad) + " (erlaubt: " + option +
             " FILE; eine Datei dieses Namens als " + Quoted("./" + pfad) + ")";
    return false;
  }
  try {
    CheckWritable(pfad);
  } catch (const std::exception& e) {
    fehler = option + " " + e.what() + " (erlaubt: eine schreibbare Datei in einem vorhandenen Verzeichnis)";
    return false;
  }
  ziel = arg[++i];
  return true;
}

TControl* Steuerelement(const std::string& name) {
  for (TControl* c : Form1->Controls())
    if (c->Name == name) return c;
  throw std::logic_error("kein Steuerelement " + name);
}

void Ausfuehren(const Aktion& a) {
  TControl* c = Steuerelement(a.steuerelement);
  switch (a.art) {
    case Aktion::Art::Auswahl:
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

std::string Zeile(const char* name, extended v) { return std::string(name) + " = " + TextExakt(v) + "\n"; }

}  // namespace

std::optional<Wiedergabe> WiedergabeLesen(const std::vector<std::string>& arg, std::string& fehler) {
  Wiedergabe w;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    const std::string& a = arg[i];
    if (a == "--report") {
      if (w.bericht) {
        fehler = "--report doppelt angegeben (erlaubt: einmal --report)";
        return std::nullopt;
      }
      w.bericht = true;
    } else if (const Dateiausgabe* datei = DateiausgabeNamens(a)) {
      if (!DateiOption(arg, i, w.*datei->ziel, fehler)) return std::nullopt;
    } else if (const OptionGelesen o = SchaltungsOptionLesen(arg, i, w.schaltung, fehler); o != OptionGelesen::fremd) {
      if (o == OptionGelesen::abgewiesen) return std::nullopt;
    } else if (auto aktion = AktionLesen(a, fehler)) {
      w.aktionen.push_back(*aktion);
    } else {
      return std::nullopt;
    }
  }
  // Two options on one file would overwrite each other: every pair must differ.
  for (auto x = std::begin(kDateiausgaben); x != std::end(kDateiausgaben); ++x)
    for (auto y = x + 1; y != std::end(kDateiausgaben); ++y) {
      const auto &p = w.*x->ziel, &q = w.*y->ziel;
      if (p && q && SameFile(*p, *q)) {
        fehler = std::string(x->option) + " " + Quoted(*p) + " und " + y->option + " " + Quoted(*q) +
                 " nennen dieselbe Datei (erlaubt: zwei verschiedene Dateien)";
        return std::nullopt;
      }
    }
  if (!SchaltungsOptionenPruefen(w.schaltung, w.netzliste.has_value(), fehler)) return std::nullopt;
  return w;
}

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
  if (w.trace) versuchen("--trace", [&] { traceDatei.emplace(*w.trace); });
  TTrace aufzeichnung;
  if (traceDatei) aufzeichnung.StreamTo(&*traceDatei);
  // Ends the run on every way out, before the trace that the canvas points to is gone.
  struct Lauf {
    ~Lauf() {
      if (Form1) Form1->Canvas->SetTrace(nullptr);
      Application->Finish();
      Form1 = nullptr;
    }
  } lauf;
  Application->Initialize(TBackendKind::Headless);
  {
    TAufzeichnungBeimStart start(traceDatei ? &aufzeichnung : nullptr);
    Application->CreateForm(Form1);
  }
  if (vorher) vorher(Form1->zustand);
  for (const Aktion& a : w.aktionen) {
    if (Form1->Closed()) break;
    Ausfuehren(a);
  }
  Application->Run();
  if (!Application->Errors().empty()) status = 3;
  if (w.bericht) aus << Bericht(Form1->zustand) << std::flush;
  if (traceDatei) versuchen("--trace", [&] { traceDatei->Commit(); });
  for (const Dateiausgabe& d : kDateiausgaben)
    if (d.schreiben && w.*d.ziel) versuchen(d.option, [&] { d.schreiben(w, *(w.*d.ziel)); });
  return status;
}

}  // namespace holdeq
