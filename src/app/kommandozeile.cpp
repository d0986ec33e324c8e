/*
 * Turns the argument strings into an Aufruf: an answer, the window, a replay, or a refusal that
 * names the problem and what is allowed. AufrufLesen decides by the first argument and passes the
 * rest of a replay call to WiedergabeLesen, which reads each argument as an option through
 * OptionLesen or else as an action through AktionLesen. The readers report failure by their return
 * value and leave the reason in `fehler`, and reading stops at the first failure. Options and
 * actions come from the tables Optionen() and Aktionsformen(), which the refusal texts are also
 * built from.
 */
#include "app/kommandozeile.h"

#include <algorithm>
#include <optional>

#include "app/parameter.h"
#include "app/schaltung_optionen.h"
#include "platform/datei.h"
#include "platform/zitat.h"
#include "text/text.h"

namespace holdeq {

namespace {

const std::string kProgramm = "holdeq";

std::string Erlaubt(const std::string& was) { return " (" + Einsetzen(_("erlaubt: {0}"), {was}) + ")"; }

// What a refused value may be: the option with its value and, where the table has it, more on it.
std::string WertErlaubt(const Option& o) {
  return Erlaubt(Form(o) + (o.erlaeuterung ? std::string(", ") + _(o.erlaeuterung) : ""));
}

// The texts `text` gives for `teile`, joined by `zwischen`.
template <typename T, typename Text>
std::string Verbunden(const T& teile, const std::string& zwischen, Text text) {
  std::string s;
  // The separator goes in only once s holds something, so none stands at the start or the end.
  for (const auto& t : teile) s += (s.empty() ? "" : zwischen) + std::string(text(t));
  return s;
}

// Everything allowed after --headless, as an unknown action or option is told.
std::string AllesErlaubt() {
  std::string s = Verbunden(Aktionsformen(), ", ", [](const Aktionsform& a) { return a.form; });
  for (const Option& o : Optionen())
    if (o.stelle == Stelle::wiedergabe || o.stelle == Stelle::beide) s += ", " + Form(o);
  return Erlaubt(s);
}

// The usage, as a refused first argument is told: "erlaubt: holdeq  |  holdeq --headless [...] ...".
std::string Verwendung() {
  std::string s = kProgramm;
  for (const Option& o : Optionen())
    if (o.stelle == Stelle::beide) s += " [" + Form(o) + "]";
  for (const Option& o : Optionen()) {
    // These are either in the brackets of the first call already or belong to the replay, whose
    // groups are added below.
    if (o.stelle == Stelle::wiedergabe || o.stelle == Stelle::beide) continue;
    s += "  |  " + kProgramm + " " + o.name;
    // An option that stands alone is complete here; only the one that starts a replay goes on with
    // actions and option groups.
    if (o.stelle != Stelle::vorn) continue;
    s += " [" + Verbunden(Aktionsformen(), " | ", [](const Aktionsform& a) { return a.form; }) + " ...]";
    for (const auto& gruppe : Aufrufgruppen())
      for (const Aufrufteil& t : gruppe) {
        s += ' ';
        s += Aufrufteiltext(t, false);
      }
  }
  return Einsetzen(_("erlaubt: {0}"), {s});
}

// A value that starts with "--" is most likely the next option after a forgotten value.
bool IstOption(const std::string& text) { return text.rfind("--", 0) == 0; }

// Reads option `o` at arg[i] and its value into `w`, leaving i at the value; false with `fehler` set.
bool OptionLesen(const Option& o, const std::vector<std::string>& arg, std::size_t& i, Wiedergabe& w,
                 std::string& fehler) {
  const std::string name = o.name;
  // Checked before the value is read, so a repeated option is refused as such even if its second
  // value is missing or wrong.
  if (o.ziel.gegeben(w)) {
    fehler = Einsetzen(_("{0} doppelt angegeben"), {name}) +
             (o.art == Wertart::wert ? WertErlaubt(o) : Erlaubt(Einsetzen(_("einmal {0}"), {Form(o)})));
    return false;
  }
  std::string text;
  if (o.art != Wertart::keiner) {
    const bool fehlt = i + 1 >= arg.size();
    // Empty both when nothing follows and when an empty argument does; `fehlt` tells the two
    // apart, so it is tested before folgt.empty().
    const std::string folgt = fehlt ? "" : arg[i + 1];
    // Only a leading "--" counts as a forgotten value, so a negative number such as "-3" gets
    // through to `setzen`. So does an empty value, which is refused here only for a file.
    if (o.art == Wertart::wert && (fehlt || IstOption(folgt))) {
      fehler = (fehlt ? Einsetzen(_("{0} ohne Wert"), {name}) : Einsetzen(_("{0} ohne Wert vor {1}"), {name, Quoted(folgt)})) +
               WertErlaubt(o);
      return false;
    }
    if (o.art == Wertart::datei && fehlt) {
      fehler = Einsetzen(_("{0} ohne Dateinamen"), {name}) + Erlaubt(Form(o));
      return false;
    }
    if (o.art == Wertart::datei && folgt.empty()) {
      fehler = Einsetzen(_("{0} braucht einen Dateinamen"), {name}) + Erlaubt(Form(o));
      return false;
    }
    if (o.art == Wertart::datei && IstOption(folgt)) {
      fehler = Einsetzen(_("{0} ohne Dateinamen vor {1}"), {name, Quoted(folgt)}) +
               Erlaubt(Einsetzen(_("{0}; eine Datei dieses Namens als {1}"), {Form(o), Quoted("./" + folgt)}));
      return false;
    }
    // Steps onto the value, so that the caller's own ++i moves on to the next argument. A flag
    // leaves i where it is.
    text = arg[++i];
  }
  std::string grund;
  // `setzen` both judges the text and stores it in w; for a flag the text is empty. When it
  // refuses, its `grund` becomes part of the message.
  if (o.ziel.setzen(w, text, grund)) return true;
  // A file's reason names the file already.
  fehler = o.art == Wertart::datei
               ? name + " " + grund + Erlaubt(_("eine schreibbare Datei in einem vorhandenen Verzeichnis"))
               : name + " " + Quoted(text) + ": " + grund + WertErlaubt(o);
  return false;
}

// An item index: decimal digits only, leading zeros allowed, any length. nullopt for anything
// else; a number too large for the list comes back as `anzahl` (one past the last item).
std::optional<std::size_t> IndexLesen(const std::string& zahl, std::size_t anzahl) {
  if (zahl.empty() || zahl.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // Drops leading zeros: "007" becomes "7". For "000" no other digit is found, the min turns npos
  // into the length, and the empty rest is read as 0 below.
  const std::string ziffern = zahl.substr(std::min(zahl.find_first_not_of('0'), zahl.size()));
  // At most nine digits reach std::stoul, and 999999999 fits even a 32-bit unsigned long, so the
  // conversion cannot overflow.
  if (ziffern.size() > 9) return anzahl;
  // With five entries "12" comes back as 5, which the caller refuses as out of range rather than
  // as no number.
  return std::min<std::size_t>(ziffern.empty() ? 0 : std::stoul(ziffern), anzahl);
}

std::optional<Aktion> AuswahlLesen(const Aktionsform& form, const std::string& arg, const std::string& rest,
                                   std::string& fehler) {
  // Without a second colon this is npos, and the whole rest is taken as the control's name.
  const auto zweiter = rest.find(':');
  const std::string name = rest.substr(0, zweiter);
  const Parameterliste* liste = ParameterlisteNamens(name);
  if (!liste) {
    // "select:CONTROL:INDEX" with the controls' names in place of CONTROL.
    const std::string f = form.form;
    // a is the position after the first colon and b that of the last: for "select:CONTROL:INDEX" 7
    // and 14, which leaves "select:" before the names and ":INDEX" after them.
    const auto a = f.find(':') + 1, b = f.rfind(':');
    const std::string namen = Verbunden(kParameterlisten, "|", [](const Parameterliste* p) { return p->name; });
    fehler = Einsetzen(_("unbekanntes Steuerelement in {0}"), {Quoted(arg)}) + Erlaubt(f.substr(0, a) + namen + f.substr(b));
    return std::nullopt;
  }
  // The highest index is size - 1 in unsigned arithmetic, so each list needs at least one entry.
  const std::string erlaubt =
      " (" + Einsetzen(_("erlaubt für {0}: 0 bis {1}"), {name, std::to_string(liste->eintraege.size() - 1)}) + ")";
  // A missing second colon and nothing after it both give an empty text and the same message.
  const std::string zahl = zweiter == std::string::npos ? "" : rest.substr(zweiter + 1);
  if (zahl.empty()) {
    fehler = Einsetzen(_("Index fehlt in {0}"), {Quoted(arg)}) + erlaubt;
    return std::nullopt;
  }
  const auto index = IndexLesen(zahl, liste->eintraege.size());
  if (!index) {
    fehler = Einsetzen(_("Index ist keine Dezimalzahl in {0}"), {Quoted(arg)}) + erlaubt;
    return std::nullopt;
  }
  if (*index >= liste->eintraege.size()) {
    fehler = Einsetzen(_("Index außerhalb der Einträge in {0}"), {Quoted(arg)}) + erlaubt;
    return std::nullopt;
  }
  return Aktion{Aktion::Art::Auswahl, name, static_cast<int>(*index), ""};
}

}  // namespace

std::optional<Aktion> AktionLesen(const std::string& arg, std::string& fehler) {
  const auto doppelpunkt = arg.find(':');
  const std::string wort = arg.substr(0, doppelpunkt);
  // Splits at the first colon only, so further colons stay in `rest`, where a typed text may
  // contain them.
  const std::string rest = doppelpunkt == std::string::npos ? "" : arg.substr(doppelpunkt + 1);
  std::vector<const Aktionsform*> formen;
  // Collects every form that begins with this word and its colon. The colon makes the word match
  // as a whole: "sel:" does not find "select:".
  for (const Aktionsform& f : Aktionsformen())
    if (doppelpunkt != std::string::npos && std::string_view(f.form).starts_with(wort + ":")) formen.push_back(&f);
  // Misspelt options end up here as well, since WiedergabeLesen tries an argument as an action
  // once it is no known option.
  if (formen.empty()) {
    fehler = Einsetzen(_("unbekannte Aktion oder Option {0}"), {Quoted(arg)}) + AllesErlaubt();
    return std::nullopt;
  }
  // What follows the word and its colon in a form: "CB_fo:TEXT" for "type:CB_fo:TEXT".
  const auto teil = [&](const Aktionsform* f) { return std::string(f->form).substr(wort.size() + 1); };
  // The first form decides for all, so forms that share a word must share their kind.
  switch (formen.front()->art) {
    case Aktion::Art::Auswahl:
      return AuswahlLesen(*formen.front(), arg, rest, fehler);
    case Aktion::Art::Klick:
      // The whole rest must equal the form's part; a button name with anything added is refused.
      for (const Aktionsform* f : formen)
        if (rest == teil(f)) return Aktion{Aktion::Art::Klick, rest, 0, ""};
      fehler = Einsetzen(_("unbekannte Schaltfläche in {0}"), {Quoted(arg)}) +
               Erlaubt(Verbunden(formen, ", ", [](const Aktionsform* f) { return f->form; }));
      return std::nullopt;
    case Aktion::Art::Tippen: {
      // "type:CB_fo:TEXT": the control is the middle part.
      const std::string feld = teil(formen.front()).substr(0, teil(formen.front()).find(':'));
      // The text starts after the field's colon and is taken unchanged, even if empty:
      // "type:CB_fo:0:5" types "0:5".
      if (rest.rfind(feld + ":", 0) == 0) return Aktion{Aktion::Art::Tippen, feld, 0, rest.substr(feld.size() + 1)};
      fehler = Einsetzen(_("Eingabe nur in das Eingabefeld von {0}: {1}"), {feld, Quoted(arg)}) + Erlaubt(formen.front()->form);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

namespace {

Aufruf Abgewiesen(std::string zeile) { return {Aufruf::Art::abgewiesen, std::move(zeile), {}}; }

std::string Unbekannt(const std::string& argument) {
  return Einsetzen(_("unbekanntes Argument {0}; {1}"), {Quoted(argument), Verwendung()});
}

}  // namespace

std::optional<Wiedergabe> WiedergabeLesen(const std::vector<std::string>& arg, std::string& fehler) {
  Wiedergabe w;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    // Options are looked up first and may stand anywhere between the actions; the actions keep the
    // order in which they were given.
    if (const Option* o = OptionNamens(arg[i], Stelle::wiedergabe)) {
      if (!OptionLesen(*o, arg, i, w, fehler)) return std::nullopt;
    } else if (auto aktion = AktionLesen(arg[i], fehler)) {
      w.aktionen.push_back(*aktion);
    } else {
      return std::nullopt;
    }
  }
  // The checks from here on wait until everything is read, because an option may come before the
  // one it needs or conflicts with.
  const auto optionen = Optionen();
  // Two options on one file would overwrite each other: every pair must differ.
  for (auto x = optionen.begin(); x != optionen.end(); ++x)
    for (auto y = x + 1; y != optionen.end(); ++y) {
      if (x->art != Wertart::datei || y->art != Wertart::datei) continue;
      const std::string *p = x->ziel.datei(w), *q = y->ziel.datei(w);
      // Either pointer may be null, so both are tested before the names are compared.
      if (p && q && SameFile(*p, *q)) {
        fehler = Einsetzen(_("{0} {1} und {2} {3} nennen dieselbe Datei"), {x->name, Quoted(*p), y->name, Quoted(*q)}) +
                 Erlaubt(_("zwei verschiedene Dateien"));
        return std::nullopt;
      }
    }
  // Of several options without the one they need, the first file option is named, else the first
  // value or flag, in the table's order.
  for (const bool datei : {true, false})
    for (const Option& o : optionen) {
      if (o.stelle == Stelle::allein || o.stelle == Stelle::vorn || !o.braucht || (o.art == Wertart::datei) != datei ||
          !o.ziel.gegeben(w))
        continue;
      // Dereferenced without a test: each `braucht` in the table must name an option that can be
      // found for a replay.
      const Option& noetig = *OptionNamens(o.braucht, Stelle::wiedergabe);
      if (noetig.ziel.gegeben(w)) continue;
      fehler = Einsetzen(_("{0} ohne {1}"), {o.name, noetig.name}) +
               Erlaubt(Einsetzen(_("{0} nur zusammen mit {1}"), {o.name, Form(noetig)}));
      return std::nullopt;
    }
  // What the circuit's options ask of each other beyond the one they need.
  if (!SchaltungsOptionenPruefen(w.schaltung, fehler)) return std::nullopt;
  return w;
}

Aufruf AufrufLesen(const std::vector<std::string>& argumente) {
  if (argumente.empty()) return {};
  // --help and --version with a valid --lang before or after them: answered in that language
  // (main chose it before reading the call).
  std::vector<std::string> rest;
  bool sprache_gueltig = true;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    // A --lang at the very end has no value and goes into `rest`, so the short cut below does not
    // apply and the normal reading deals with it.
    if (argumente[i] == "--lang" && i + 1 < argumente.size()) {
      // One invalid language among several is enough to give up the short cut.
      sprache_gueltig = sprache_gueltig && SpracheNamens(argumente[++i]).has_value();
      continue;
    }
    rest.push_back(argumente[i]);
  }
  // "--lang en --help" leaves one of three arguments in `rest` and is answered here. The size
  // comparison makes sure that a --lang was taken out; a plain "--help" is handled further down.
  if (rest.size() == 1 && rest.size() < argumente.size() && sprache_gueltig) {
    const Option* a = OptionNamens(rest[0], Stelle::vorn);
    if (a && a->stelle == Stelle::allein) return {Aufruf::Art::auskunft, a->auskunft(), {}};
  }
  // From here the first argument alone decides which kind of call this is.
  const Option* o = OptionNamens(argumente[0], Stelle::vorn);
  if (!o) return Abgewiesen(Unbekannt(argumente[0]));
  if (o->stelle == Stelle::allein) {
    if (argumente.size() > 1)
      return Abgewiesen(Einsetzen(_("{0} steht allein, nicht mit {1}"), {o->name, Quoted(argumente[1])}) +
                        Erlaubt(kProgramm + " " + o->name));
    return {Aufruf::Art::auskunft, o->auskunft(), {}};
  }
  std::string fehler;
  if (o->stelle == Stelle::beide) {
    // The window's options, and nothing else.
    Wiedergabe w;
    // Starts at 0 because the first argument is itself one of the window's options, whereas a
    // replay skips its opening one.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
      const Option* p = OptionNamens(argumente[i], Stelle::beide);
      if (!p) return Abgewiesen(Unbekannt(argumente[i]));
      if (!OptionLesen(*p, argumente, i, w, fehler)) return Abgewiesen(fehler);
    }
    return {Aufruf::Art::fenster, "", std::move(w)};
  }
  auto wiedergabe = WiedergabeLesen({argumente.begin() + 1, argumente.end()}, fehler);
  if (!wiedergabe) return Abgewiesen(fehler);
  return {Aufruf::Art::wiedergabe, "", std::move(*wiedergabe)};
}

// Builds one group for each replay option that needs no other, followed by the options that need
// it, in table order. An option whose `braucht` names one that itself needs another would appear
// in no group. The parts hold pointers into the table of Optionen(), so that table must outlive
// them.
std::vector<std::vector<Aufrufteil>> Aufrufgruppen() {
  std::vector<std::vector<Aufrufteil>> gruppen;
  for (const Option& kopf : Optionen()) {
    if ((kopf.stelle != Stelle::wiedergabe && kopf.stelle != Stelle::beide) || kopf.braucht) continue;
    std::vector<Aufrufteil> gruppe{{&kopf, 1}};
    for (const Option& o : Optionen())
      if (o.braucht && o.braucht == std::string_view(kopf.name)) gruppe.push_back({&o, 1});
    // The head leaves its bracket open and the last member closes it along with its own. A head A
    // with B and C gets the counts 0, 1 and 2, which reads "[A [B] [C]]".
    if (gruppe.size() > 1) gruppe.front().schliesst = 0, gruppe.back().schliesst = 2;
    gruppen.push_back(gruppe);
  }
  return gruppen;
}

std::string Aufrufteiltext(const Aufrufteil& t, bool kurz) {
  std::string s = "[";
  s += Form(*t.option, kurz);
  // Appends as many brackets as the part closes, which may be none for the head of a group.
  return s.append(static_cast<std::size_t>(t.schliesst), ']');
}

}  // namespace holdeq
