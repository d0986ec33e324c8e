#include "app/kommandozeile.h"

#include <algorithm>
#include <optional>

#include "app/parameter.h"
#include "app/schaltung_optionen.h"
#include "platform/datei.h"
#include "platform/zitat.h"

namespace holdeq {

namespace {

const std::string kProgramm = "holdeq";

std::string Erlaubt(const std::string& was) { return " (erlaubt: " + was + ")"; }

// What a refused value may be: the option with its value and, where the table has it, more on it.
std::string WertErlaubt(const Option& o) {
  return Erlaubt(Form(o) + (o.erlaeuterung ? std::string(", ") + o.erlaeuterung : ""));
}

// The texts `text` gives for `teile`, joined by `zwischen`.
template <typename T, typename Text>
std::string Verbunden(const T& teile, const std::string& zwischen, Text text) {
  std::string s;
  for (const auto& t : teile) s += (s.empty() ? "" : zwischen) + std::string(text(t));
  return s;
}

// Everything allowed after --headless, as an unknown action or option is told.
std::string AllesErlaubt() {
  std::string s = Verbunden(Aktionsformen(), ", ", [](const Aktionsform& a) { return a.form; });
  for (const Option& o : Optionen())
    if (o.stelle == Stelle::wiedergabe) s += ", " + Form(o);
  return Erlaubt(s);
}

// The usage, as a refused first argument is told: "erlaubt: holdeq  |  holdeq --headless [...] ...".
std::string Verwendung() {
  std::string s = "erlaubt: " + kProgramm + " [--scale S]";
  for (const Option& o : Optionen()) {
    if (o.stelle == Stelle::wiedergabe) continue;
    s += "  |  " + kProgramm + " " + o.name;
    if (o.stelle != Stelle::vorn) continue;
    s += " [" + Verbunden(Aktionsformen(), " | ", [](const Aktionsform& a) { return a.form; }) + " ...]";
    for (const auto& gruppe : Aufrufgruppen())
      for (const Aufrufteil& t : gruppe) {
        s += ' ';
        s += Aufrufteiltext(t, false);
      }
  }
  return s;
}

// A value that starts with "--" is most likely the next option after a forgotten value.
bool IstOption(const std::string& text) { return text.rfind("--", 0) == 0; }

// Reads option `o` at arg[i] and its value into `w`, leaving i at the value; false with `fehler` set.
bool OptionLesen(const Option& o, const std::vector<std::string>& arg, std::size_t& i, Wiedergabe& w,
                 std::string& fehler) {
  const std::string name = o.name;
  if (o.ziel.gegeben(w)) {
    fehler = name + " doppelt angegeben" + (o.art == Wertart::wert ? WertErlaubt(o) : Erlaubt("einmal " + Form(o)));
    return false;
  }
  std::string text;
  if (o.art != Wertart::keiner) {
    const bool fehlt = i + 1 >= arg.size();
    const std::string folgt = fehlt ? "" : arg[i + 1];
    if (o.art == Wertart::wert && (fehlt || IstOption(folgt))) {
      fehler = name + " ohne Wert" + (fehlt ? "" : " vor " + Quoted(folgt)) + WertErlaubt(o);
      return false;
    }
    if (o.art == Wertart::datei && fehlt) {
      fehler = name + " ohne Dateinamen" + Erlaubt(Form(o));
      return false;
    }
    if (o.art == Wertart::datei && folgt.empty()) {
      fehler = name + " braucht einen Dateinamen" + Erlaubt(Form(o));
      return false;
    }
    if (o.art == Wertart::datei && IstOption(folgt)) {
      fehler = name + " ohne Dateinamen vor " + Quoted(folgt) +
               Erlaubt(Form(o) + "; eine Datei dieses Namens als " + Quoted("./" + folgt));
      return false;
    }
    text = arg[++i];
  }
  std::string grund;
  if (o.ziel.setzen(w, text, grund)) return true;
  // A file's reason names the file already.
  fehler = o.art == Wertart::datei
               ? name + " " + grund + Erlaubt("eine schreibbare Datei in einem vorhandenen Verzeichnis")
               : name + " " + Quoted(text) + ": " + grund + WertErlaubt(o);
  return false;
}

// An item index: decimal digits only, leading zeros allowed, any length. nullopt for anything
// else; a number too large for the list comes back as `anzahl` (one past the last item).
std::optional<std::size_t> IndexLesen(const std::string& zahl, std::size_t anzahl) {
  if (zahl.empty() || zahl.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const std::string ziffern = zahl.substr(std::min(zahl.find_first_not_of('0'), zahl.size()));
  if (ziffern.size() > 9) return anzahl;
  return std::min<std::size_t>(ziffern.empty() ? 0 : std::stoul(ziffern), anzahl);
}

std::optional<Aktion> AuswahlLesen(const Aktionsform& form, const std::string& arg, const std::string& rest,
                                   std::string& fehler) {
  const auto zweiter = rest.find(':');
  const std::string name = rest.substr(0, zweiter);
  const Parameterliste* liste = ParameterlisteNamens(name);
  if (!liste) {
    // "select:CONTROL:INDEX" with the controls' names in place of CONTROL.
    const std::string f = form.form;
    const auto a = f.find(':') + 1, b = f.rfind(':');
    const std::string namen = Verbunden(kParameterlisten, "|", [](const Parameterliste* p) { return p->name; });
    fehler = "unbekanntes Steuerelement in " + Quoted(arg) + Erlaubt(f.substr(0, a) + namen + f.substr(b));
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

// An action "WORD:REST"; its forms are those of the table that start with "WORD:".
std::optional<Aktion> AktionLesen(const std::string& arg, std::string& fehler) {
  const auto doppelpunkt = arg.find(':');
  const std::string wort = arg.substr(0, doppelpunkt);
  const std::string rest = doppelpunkt == std::string::npos ? "" : arg.substr(doppelpunkt + 1);
  std::vector<const Aktionsform*> formen;
  for (const Aktionsform& f : Aktionsformen())
    if (doppelpunkt != std::string::npos && std::string_view(f.form).starts_with(wort + ":")) formen.push_back(&f);
  if (formen.empty()) {
    fehler = "unbekannte Aktion oder Option " + Quoted(arg) + AllesErlaubt();
    return std::nullopt;
  }
  const auto teil = [&](const Aktionsform* f) { return std::string(f->form).substr(wort.size() + 1); };
  switch (formen.front()->art) {
    case Aktion::Art::Auswahl:
      return AuswahlLesen(*formen.front(), arg, rest, fehler);
    case Aktion::Art::Klick:
      for (const Aktionsform* f : formen)
        if (rest == teil(f)) return Aktion{Aktion::Art::Klick, rest, 0, ""};
      fehler = "unbekannte Schaltfläche in " + Quoted(arg) +
               Erlaubt(Verbunden(formen, ", ", [](const Aktionsform* f) { return f->form; }));
      return std::nullopt;
    case Aktion::Art::Tippen: {
      // "type:CB_fo:TEXT": the control is the middle part.
      const std::string feld = teil(formen.front()).substr(0, teil(formen.front()).find(':'));
      if (rest.rfind(feld + ":", 0) == 0) return Aktion{Aktion::Art::Tippen, feld, 0, rest.substr(feld.size() + 1)};
      fehler = "Eingabe nur in das Eingabefeld von " + feld + ": " + Quoted(arg) + Erlaubt(formen.front()->form);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

Aufruf Abgewiesen(std::string zeile) { return {Aufruf::Art::abgewiesen, std::move(zeile), {}}; }

}  // namespace

std::optional<Wiedergabe> WiedergabeLesen(const std::vector<std::string>& arg, std::string& fehler) {
  Wiedergabe w;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (const Option* o = OptionNamens(arg[i], Stelle::wiedergabe)) {
      if (!OptionLesen(*o, arg, i, w, fehler)) return std::nullopt;
    } else if (auto aktion = AktionLesen(arg[i], fehler)) {
      w.aktionen.push_back(*aktion);
    } else {
      return std::nullopt;
    }
  }
  const auto optionen = Optionen();
  // Two options on one file would overwrite each other: every pair must differ.
  for (auto x = optionen.begin(); x != optionen.end(); ++x)
    for (auto y = x + 1; y != optionen.end(); ++y) {
      if (x->art != Wertart::datei || y->art != Wertart::datei) continue;
      const std::string *p = x->ziel.datei(w), *q = y->ziel.datei(w);
      if (p && q && SameFile(*p, *q)) {
        fehler = std::string(x->name) + " " + Quoted(*p) + " und " + y->name + " " + Quoted(*q) +
                 " nennen dieselbe Datei" + Erlaubt("zwei verschiedene Dateien");
        return std::nullopt;
      }
    }
  // Of several options without the one they need, the first file option is named, else the first
  // value or flag, in the table's order.
  for (const bool datei : {true, false})
    for (const Option& o : optionen) {
      if (o.stelle != Stelle::wiedergabe || !o.braucht || (o.art == Wertart::datei) != datei || !o.ziel.gegeben(w))
        continue;
      const Option& noetig = *OptionNamens(o.braucht, Stelle::wiedergabe);
      if (noetig.ziel.gegeben(w)) continue;
      fehler = std::string(o.name) + " ohne " + noetig.name + Erlaubt(o.name + (" nur zusammen mit " + Form(noetig)));
      return std::nullopt;
    }
  // What the circuit's options ask of each other beyond the one they need.
  if (!SchaltungsOptionenPruefen(w.schaltung, fehler)) return std::nullopt;
  return w;
}

Aufruf AufrufLesen(const std::vector<std::string>& argumente) {
  if (argumente.empty()) return {};
  // "--scale S" alone opens the window at that scale.
  if (argumente[0] == "--scale" && argumente.size() == 2) {
    std::string fehler;
    auto wiedergabe = WiedergabeLesen(argumente, fehler);
    if (!wiedergabe) return Abgewiesen(fehler);
    return {Aufruf::Art::fenster, "", std::move(*wiedergabe)};
  }
  const Option* o = OptionNamens(argumente[0], Stelle::vorn);
  if (!o) return Abgewiesen("unbekanntes Argument " + Quoted(argumente[0]) + "; " + Verwendung());
  if (o->stelle == Stelle::allein) {
    if (argumente.size() > 1)
      return Abgewiesen(std::string(o->name) + " steht allein, nicht mit " + Quoted(argumente[1]) +
                        Erlaubt(kProgramm + " " + o->name));
    return {Aufruf::Art::auskunft, o->auskunft(), {}};
  }
  std::string fehler;
  auto wiedergabe = WiedergabeLesen({argumente.begin() + 1, argumente.end()}, fehler);
  if (!wiedergabe) return Abgewiesen(fehler);
  return {Aufruf::Art::wiedergabe, "", std::move(*wiedergabe)};
}

std::vector<std::vector<Aufrufteil>> Aufrufgruppen() {
  std::vector<std::vector<Aufrufteil>> gruppen;
  for (const Option& kopf : Optionen()) {
    if (kopf.stelle != Stelle::wiedergabe || kopf.braucht) continue;
    std::vector<Aufrufteil> gruppe{{&kopf, 1}};
    for (const Option& o : Optionen())
      if (o.braucht && o.braucht == std::string_view(kopf.name)) gruppe.push_back({&o, 1});
    if (gruppe.size() > 1) gruppe.front().schliesst = 0, gruppe.back().schliesst = 2;
    gruppen.push_back(gruppe);
  }
  return gruppen;
}

std::string Aufrufteiltext(const Aufrufteil& t, bool kurz) {
  std::string s = "[";
  s += Form(*t.option, kurz);
  return s.append(static_cast<std::size_t>(t.schliesst), ']');
}

}  // namespace holdeq
