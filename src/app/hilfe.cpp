#include "app/hilfe.h"

#include "app/kommandozeile.h"
#include "app/version.h"
#include "text/text.h"

namespace holdeq {

namespace {

constexpr std::size_t kBreite = 80;  // of the usage lines, in characters
constexpr std::size_t kSpalte = 24;  // where the texts of options and actions begin

// Characters of a UTF-8 text, as a terminal's columns count them.
std::size_t Zeichenzahl(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// "  NAME  text": the text from column kSpalte (two blanks after a longer name), its further lines
// indented to that column.
std::string Eintrag(const std::string& name, const std::string& text) {
  std::string s = "  " + name;
  s.append(s.size() + 2 <= kSpalte ? kSpalte - s.size() : 2, ' ');
  for (const char c : text) {
    s += c;
    if (c == '\n') s.append(kSpalte, ' ');
  }
  return s + "\n";
}

// "holdeq --headless [AKTION ...] [--report] …", broken before kBreite; a group of options that
// does not fit on the rest of a line begins the next.
std::string Aufrufzeilen(const std::string& kopf) {
  std::vector<std::string> zeilen{""};
  // Whether `teil` fits after what the last line holds; an empty line takes anything.
  auto passt = [&](const std::string& teil) {
    return zeilen.back().empty() || kopf.size() + zeilen.back().size() + 1 + teil.size() <= kBreite;
  };
  auto anfuegen = [&](const std::string& teil) {
    if (!passt(teil)) zeilen.emplace_back();
    zeilen.back() += (zeilen.back().empty() ? "" : " ") + teil;
  };
  anfuegen(_("[AKTION ...]"));
  for (const auto& gruppe : Aufrufgruppen()) {
    std::string ganz;
    for (const Aufrufteil& t : gruppe) {
      if (!ganz.empty()) ganz += ' ';
      ganz += Aufrufteiltext(t, true);
    }
    if (!passt(ganz)) zeilen.emplace_back();
    for (const Aufrufteil& t : gruppe) anfuegen(Aufrufteiltext(t, true));
  }
  std::string s;
  for (const std::string& z : zeilen) s += (s.empty() ? kopf : std::string(kopf.size(), ' ')) + z + "\n";
  return s;
}

}  // namespace

std::string Versionszeile() { return std::string("holdeq ") + kVersion + "\n"; }

std::string Hilfetext() {
  const std::string kopf = _("Aufruf: ");
  const std::string einzug(Zeichenzahl(kopf), ' ');
  std::string s = kopf + "holdeq";
  for (const Option& o : Optionen())
    if (o.stelle == Stelle::beide) s += " [" + Form(o, true) + "]";
  s += "\n";
  std::string allein;
  for (const Option& o : Optionen()) {
    if (o.stelle == Stelle::vorn) s += Aufrufzeilen(einzug + "holdeq " + o.name + " ");
    if (o.stelle == Stelle::allein) allein += (allein.empty() ? "" : " | ") + std::string(o.name);
  }
  s += einzug + "holdeq " + allein + "\n";
  s += "\n";
  s += _("Ohne Argumente öffnet holdeq das Fenster: Entwurf eines Entzerrers 1. oder 2. Ordnung für\n"
         "den Amplitudenabfall eines Sample-and-Hold-D/A-Umsetzers, mit den Kurven |G_SH|, |G_entz|\n"
         "und |G_ges| über f/f_s. Jede Änderung an einem Steuerelement entwirft und zeichnet neu.\n"
         "Ein Rechtsklick neben die Steuerelemente (oder Umschalt+F10) öffnet das Kontextmenü: Bild,\n"
         "Kurven oder Entwurf speichern (Strg+S: Bild), Koeffizienten kopieren (Strg+Umschalt+C),\n"
         "das Fenster „Schaltung“ mit der Schaltung zum Entwurf öffnen (F2), das Fenster\n"
         "„Frequenzgang“ mit Betrag, Phase und Gruppenlaufzeit über der Frequenz (F3).");
  s += "\n\n";
  s += _("Optionen:");
  s += "\n";
  for (const Option& o : Optionen()) {
    const std::string hilfe = _(o.hilfe);
    s += Eintrag(Form(o), o.braucht ? Einsetzen(_("{0}; nur mit {1}"), {hilfe, o.braucht}) : hilfe);
  }
  s += "\n";
  s += _("Aktionen (nach --headless):");
  s += "\n";
  for (const Aktionsform& a : Aktionsformen()) s += Eintrag(a.form, _(a.hilfe));
  s += "\n";
  s += _("Exit-Status:\n"
         "  0  Erfolg\n"
         "  1  kein Bildschirm oder keine Schrift gefunden\n"
         "  2  ein Argument wurde abgewiesen: eine Zeile auf stderr, nichts läuft, keine Datei entsteht\n"
         "  3  Fehler während des Laufs: ein Neuzeichnen endete mit einem Fehler (der Bericht wird\n"
         "     trotzdem ausgegeben), eine Datei ließ sich nicht schreiben, oder der Entwurf hat keine\n"
         "     Schaltung für --netlist");
  s += "\n\n";
  s += _("Mehr dazu: man holdeq");
  s += "\n";
  return s;
}

}  // namespace holdeq
