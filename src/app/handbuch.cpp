#include "app/handbuch.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/kommandozeile.h"
#include "text/text.h"

namespace holdeq {

namespace {

const std::string kMarke = ".\\\" holdeq_handbuch: ";

// Literal text in roff: '-' as "\-", so that an option reads and copies as it is typed; '\' as "\e".
std::string Roff(std::string_view text) {
  std::string s;
  for (const char c : text) s += c == '-' ? "\\-" : c == '\\' ? "\\e" : std::string(1, c);
  return s;
}

// An argument of a font macro, quoted where it holds a blank.
std::string Argument(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

// A paragraph tag from runs of text that alternate bold and italic, the first bold:
// ".B click:Button1", ".BI select: CONTROL : INDEX", ".BI \-\-trace " FILE"".
std::string Marke(const std::vector<std::string>& laeufe) {
  std::string s = laeufe.size() == 1 ? ".B" : ".BI";
  for (const std::string& l : laeufe) {
    s += ' ';
    s += Argument(l);
  }
  return s + "\n";
}

// An action's form in runs: its upper-case parts between colons (CONTROL, TEXT) are placeholders.
std::vector<std::string> Laeufe(std::string_view form) {
  std::vector<std::string> laeufe{""};
  for (std::size_t anfang = 0; anfang <= form.size();) {
    const std::size_t ende = std::min(form.find(':', anfang), form.size());
    const std::string_view teil = form.substr(anfang, ende - anfang);
    const bool platzhalter =
        !teil.empty() && teil.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
    const std::string trenner = ende < form.size() ? ":" : "";
    if (platzhalter) {
      laeufe.push_back(std::string(teil));
      laeufe.push_back(trenner);
    } else {
      laeufe.back() += Roff(teil) + trenner;
    }
    anfang = ende + 1;
  }
  if (laeufe.back().empty()) laeufe.pop_back();
  return laeufe;
}

// A tagged paragraph: the tag line, then the text.
std::string Block(const std::string& marke, const std::string& text) { return ".TP\n" + marke + text + "\n"; }

std::string OptionBlock(const Option& o) {
  std::string text = _(o.handbuch);
  if (o.braucht) {
    // A request on the last line needs a text line after it; else the sentence goes on there.
    text += text.substr(text.rfind('\n') + 1).starts_with(".") ? "\n" : " ";
    // TRANSLATORS: in the manual page, before the option an option needs ("Nur mit --fs.").
    text += _("Nur mit");
    text += "\n.BR " + Roff(o.braucht) + " .";
  }
  std::vector<std::string> laeufe{Roff(o.name)};
  if (o.art != Wertart::keiner) laeufe.push_back(Roff(std::string(" ") + o.wert));
  return Block(Marke(laeufe), text);
}

// One option of the synopsis: "[", the option in bold, its value (a placeholder in italics, or the
// choices in bold between "|"), and the brackets it closes.
std::string Uebersichtsteil(const Aufrufteil& t) {
  const Option& o = *t.option;
  const std::string zu(static_cast<std::size_t>(t.schliesst), ']');
  const std::string nachher = zu.empty() ? "" : " " + zu;
  if (o.art == Wertart::keiner) return ".RB [ " + Roff(o.name) + nachher + "\n";
  const std::string wert = o.kurz ? _(o.kurz) : o.wert;
  std::string s = ".RB [ " + Roff(o.name) + "\n";
  if (wert.find('|') == std::string::npos) return s + (zu.empty() ? ".I " : ".IR ") + Roff(wert) + nachher + "\n";
  s += ".BR";
  for (std::size_t anfang = 0; anfang <= wert.size();) {
    const std::size_t strich = std::min(wert.find('|', anfang), wert.size());
    s += ' ';
    s += Roff(wert.substr(anfang, strich - anfang));
    if (strich < wert.size()) s += " |";
    anfang = strich + 1;
  }
  return s + nachher + "\n";
}

// The part of the page that the mark names.
std::string Teil(const std::string& name) {
  std::string s;
  if (name == "uebersicht") {
    s = ".B holdeq\n";
    for (const Option& o : Optionen())
      if (o.stelle == Stelle::beide) s += Uebersichtsteil({&o, 1});
    std::string allein;
    for (const Option& o : Optionen()) {
      if (o.stelle == Stelle::vorn) {
        s += ".br\n.B holdeq " + Roff(o.name) + "\n.RI [ " + _("AKTION") + " \" ...]\"\n";
        for (const auto& gruppe : Aufrufgruppen())
          for (const Aufrufteil& t : gruppe) s += Uebersichtsteil(t);
      }
      if (o.stelle == Stelle::allein) allein += (allein.empty() ? "" : " \" | \" ") + Roff(o.name);
    }
    return s + ".br\n.B holdeq\n.BR " + allein + "\n";
  }
  if (name == "optionen" || name == "auskuenfte") {
    for (const Option& o : Optionen())
      if ((o.stelle == Stelle::allein) == (name == "auskuenfte")) s += OptionBlock(o);
    return s;
  }
  if (name == "aktionen") {
    for (const Aktionsform& a : Aktionsformen()) s += Block(Marke(Laeufe(a.form)), _(a.handbuch));
    return s;
  }
  throw std::runtime_error("unbekannter Teil der Handbuchseite: " + name);
}

}  // namespace

std::string HandbuchFuellen(const std::string& vorlage) {
  std::istringstream zeilen(vorlage);
  std::string s;
  for (std::string zeile; std::getline(zeilen, zeile);)
    s += zeile.starts_with(kMarke) ? Teil(zeile.substr(kMarke.size())) : zeile + "\n";
  return s;
}

}  // namespace holdeq
