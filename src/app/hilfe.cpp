#include "app/hilfe.h"

#include <ostream>

#include "app/version.h"

namespace holdeq {

std::string Versionszeile() { return std::string("holdeq ") + kVersion + "\n"; }

std::string Hilfetext() {
  return "Aufruf: holdeq\n"
         "        holdeq --headless [AKTION ...] [--report] [--trace FILE] [--png FILE]\n"
         "                          [--svg FILE] [--csv FILE] [--json FILE]\n"
         "                          [--fs HZ [--series REIHE] [--series-r REIHE] [--series-c REIHE]\n"
         "                          [--topology sk|mfb] [--design window|optimum|k1] [--gbw HZ]\n"
         "                          [--opamp ideal|single-pole] [--predistort on|off] [--r0 auto|OHM]\n"
         "                          [--target-db DB] [--netlist FILE]]\n"
         "        holdeq --version | --help\n"
         "\n"
         "Ohne Argumente öffnet holdeq das Fenster: Entwurf eines Entzerrers 1. oder 2. Ordnung für\n"
         "den Amplitudenabfall eines Sample-and-Hold-D/A-Umsetzers, mit den Kurven |G_SH|, |G_entz|\n"
         "und |G_ges| über f/f_s. Jede Änderung an einem Steuerelement entwirft und zeichnet neu.\n"
         "Ein Rechtsklick neben die Steuerelemente (oder Umschalt+F10) öffnet das Kontextmenü: Bild,\n"
         "Kurven oder Entwurf speichern (Strg+S: Bild), Koeffizienten kopieren (Strg+Umschalt+C),\n"
         "das Fenster „Schaltung“ mit der Schaltung zum Entwurf öffnen (F2).\n"
         "\n"
         "Optionen:\n"
         "  --headless            spielt den Start und die Aktionen ohne Fenster nach, in der\n"
         "                        gegebenen Reihenfolge; steht vor den Aktionen und Optionen unten\n"
         "  --report              gibt den Zustand als Zeilen „Name = Wert“ aus\n"
         "  --trace FILE          schreibt jeden Zeichenaufruf ab Programmstart in FILE, einen je Zeile\n"
         "  --png FILE            schreibt die Client-Fläche nach der letzten Aktion als PNG in FILE\n"
         "  --svg FILE            schreibt die Client-Fläche nach der letzten Aktion als SVG in FILE\n"
         "  --csv FILE            schreibt die 1001 Kurvenpunkte des letzten Neuzeichnens als CSV in\n"
         "                        FILE: f_fs,g_sh,g_entz,g_ges,in_band\n"
         "  --json FILE           schreibt den Entwurf (Eingaben, Koeffizienten, Fehler, das\n"
         "                        Minimax-Optimum derselben Ordnung und Bandgrenze) als JSON in\n"
         "                        FILE; mit --fs auch die Schaltung (Objekt \"circuit\")\n"
         "  --fs HZ               Abtastrate f_s der Schaltung zum Entwurf: Zahl in Hz, auch mit k, M\n"
         "                        oder G (48000, 44.1k, 1M), 1 Hz bis 10 GHz\n"
         "  --series E12|E24|E48|E96|exakt  Normreihe aller Bauteile (Vorgabe E24; exakt: die\n"
         "                        idealen Werte); nur mit --fs\n"
         "  --series-r E12|E24|E48|E96|exakt  Normreihe nur der Widerstände; nur mit --fs\n"
         "  --series-c E12|E24|E48|E96|exakt  Normreihe nur der Kondensatoren; nur mit --fs\n"
         "  --topology sk|mfb     Stufe 2. Ordnung: Sallen-Key (Vorgabe) oder Mehrfach-Gegenkopplung,\n"
         "                        invertierend; nur mit --fs\n"
         "  --design window|optimum|k1  Entwurf der Schaltung: der des Hauptfensters (Vorgabe), das\n"
         "                        Minimax-Optimum derselben Ordnung und Bandgrenze oder, wo K um\n"
         "                        höchstens 0.01 dB von 1 abweicht, das Optimum mit K = 1 ohne\n"
         "                        Verstärkerstufe; nur mit --fs\n"
         "  --gbw HZ              GBW der Operationsverstärker, 1 Hz bis 10 THz, auch mit k, M oder\n"
         "                        G; die Bauteile dafür vorverzerrt (Vorgabe: das nötige GBW, nicht\n"
         "                        vorverzerrt); nur mit --fs\n"
         "  --opamp ideal|single-pole  Operationsverstärker der Rechnung und der Netzliste: ideal\n"
         "                        oder das Ein-Pol-Modell mit A0 = 1e5 (Vorgabe); nur mit --fs\n"
         "  --predistort on|off   Bauteile für das GBW von --gbw vorverzerrt (Vorgabe on); nur mit\n"
         "                        --gbw\n"
         "  --r0 auto|OHM         Widerstandsniveau: automatisch nach Kondensatoren ≥ 100 pF\n"
         "                        (Vorgabe) oder 100 Ω bis 1 MΩ, auch mit k oder M; nur mit --fs\n"
         "  --target-db DB        Ziel für den 95-%-Wert der Toleranzen, 0.001 bis 10 dB (Vorgabe\n"
         "                        0.05); nur mit --fs\n"
         "  --netlist FILE        schreibt die Schaltung des Entwurfs nach der letzten Aktion als\n"
         "                        SPICE-Netzliste (ngspice) in FILE; nur mit --fs\n"
         "  --version             gibt die Version aus\n"
         "  --help                gibt diese Hilfe aus\n"
         "\n"
         "Aktionen (nach --headless):\n"
         "  select:CONTROL:INDEX  wählt Eintrag INDEX (ab 0) von CB_fmax, RG_Ordnung, cb_max, cb_min\n"
         "                        oder CB_fo\n"
         "  click:B_invertieren   drückt „Invertieren“: dunkles oder helles Farbschema\n"
         "  click:Button1         drückt „Beenden“: der Lauf endet, spätere Aktionen laufen nicht\n"
         "  type:CB_fo:TEXT       tippt TEXT Zeichen für Zeichen, mit Ergänzung, in das Feld des\n"
         "                        Frequenzbereichs\n"
         "\n"
         "Exit-Status:\n"
         "  0  Erfolg\n"
         "  1  kein Bildschirm oder keine Schrift gefunden\n"
         "  2  ein Argument wurde abgewiesen: eine Zeile auf stderr, nichts läuft, keine Datei entsteht\n"
         "  3  Fehler während des Laufs: ein Neuzeichnen endete mit einem Fehler (der Bericht wird\n"
         "     trotzdem ausgegeben), eine Datei ließ sich nicht schreiben, oder der Entwurf hat keine\n"
         "     Schaltung für --netlist\n"
         "\n"
         "Mehr dazu: man holdeq\n";
}

std::optional<int> Auskunft(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
  if (argumente.empty() || (argumente[0] != "--version" && argumente[0] != "--help")) return std::nullopt;
  if (argumente.size() > 1) {
    fehler << "holdeq: " << argumente[0] << " steht allein, nicht mit \"" << argumente[1]
           << "\" (erlaubt: holdeq " << argumente[0] << ")\n";
    return 2;
  }
  aus << (argumente[0] == "--version" ? Versionszeile() : Hilfetext());
  return 0;
}

}  // namespace holdeq
