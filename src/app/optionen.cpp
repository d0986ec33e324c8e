// The table of options. A new option is one row here (and its reader, its field in Wiedergabe,
// for a file its writer); the parser, the refusals, --help and the manual page follow from it.
#include "app/optionen.h"

#include <algorithm>
#include <iterator>

#include "app/entwurfswahl.h"
#include "app/export_csv.h"
#include "app/form1.h"
#include "app/frequenzgang_csv.h"
#include "app/frequenzgang_fenster.h"
#include "app/hilfe.h"
#include "app/massstab.h"
#include "app/optionen_ziel.h"
#include "app/schaltung_optionen.h"
#include "app/schaltung_texte.h"
#include "circuit/eingabe.h"
#include "text/text.h"

namespace holdeq {

namespace {

using namespace ablage;

// --lang: "de" or "en".
Gelesen<Sprache> SpracheLesen(std::string_view text) {
  // The name lookup decides alone which spellings count. A hit comes back with ok true, which is
  // what lets Wert copy the language into Wiedergabe::sprache; the code keiner is then not looked
  // at.
  if (const auto s = SpracheNamens(text)) return {true, *s, Lesefehler::keiner};
  // The German here only fills the field of a refused result and is no fallback. Wert tests ok
  // first and returns before it reads r.wert, so a refused text leaves Wiedergabe::sprache as it
  // was, empty if nothing had been set, and does not switch the run to German.
  return {false, Sprache::deutsch, Lesefehler::unbekannt};
}
// The wording Wert puts into `grund` when SpracheLesen refuses. The code goes unnamed because that
// reader has just one failure, unbekannt, but the parameter has to stay: Wert calls every wording
// as wortlaut(r.fehler). A second failure code in the reader would need a case here. The text is
// looked up at the call, so it follows the language in force at that moment.
std::string UnbekannteSprache(Lesefehler) { return _("unbekannte Sprache"); }

const Option kOptionen[] = {
    {.name = "--headless",
     .stelle = Stelle::vorn,
     .hilfe = N_("spielt den Start und die Aktionen ohne Fenster nach, in der\n"
                 "gegebenen Reihenfolge; steht vor den Aktionen und Optionen unten"),
     .handbuch = N_(R"(läuft ohne Fenster; muss das erste Argument sein. Ihm folgen die
Aktionen (siehe
.BR AKTIONEN )
und die Optionen für den Lauf ohne Fenster.)")},
    {.name = "--report",
     .ziel = Schalter<&Wiedergabe::bericht>(),
     .hilfe = N_("gibt den Zustand als Zeilen „Name = Wert“ aus"),
     .handbuch = N_(R"(gibt nach der letzten Aktion den Zustand als Zeilen
.RI \(Bq Name " = " Wert \(lq
aus: fmax, fo, gmax, gmin, ordnung, invertiert, df, \%koeff[1..3], restwert und maxfehler;
reelle Werte im Format %.21Le des 80-Bit-Werts.)")},
    // The trace has no writer: it goes to its file as it is recorded.
    {.name = "--trace",
     .art = Wertart::datei,
     .wert = "FILE",
     .ziel = Datei<&Wiedergabe::trace>(),
     .hilfe = N_("schreibt jeden Zeichenaufruf ab Programmstart in FILE, einen je Zeile"),
     .handbuch = N_(R"(schreibt jeden Zeichenaufruf ab Programmstart in
.IR FILE ,
einen je Zeile (REDRAW\ n, REPAINT, RECT, LINE, TEXT und ERROR für ein Neuzeichnen, das mit
einem Fehler endete). Eine Datei, die sich nicht schreiben lässt, ergibt den Status 2.)")},
    {.name = "--png",
     .art = Wertart::datei,
     .wert = "FILE",
     .ziel = Datei<&Wiedergabe::png>(),
     .schreiben = [](const Wiedergabe&, const std::string& pfad) { Form1->WriteClientPng(pfad); },
     .hilfe = N_("schreibt die Client-Fläche nach der letzten Aktion als PNG in FILE"),
     .handbuch = N_(R"(schreibt die Client-Fläche des Fensters nach der letzten Aktion als PNG in
.IR FILE .
Eine Datei, die sich nicht schreiben lässt, ergibt den Status 2.)")},
    {.name = "--svg",
     .art = Wertart::datei,
     .wert = "FILE",
     .ziel = Datei<&Wiedergabe::svg>(),
     .schreiben = [](const Wiedergabe&, const std::string& pfad) { Form1->WriteClientSvg(pfad); },
     .hilfe = N_("schreibt die Client-Fläche nach der letzten Aktion als SVG in FILE"),
     .handbuch = N_(R"(schreibt die Client-Fläche des Fensters nach der letzten Aktion als SVG-Vektorbild in
.I FILE
(1007\ ×\ 705 Einheiten, Linien, Rechtecke und Text wie auf dem Bildschirm).)")},
    {.name = "--csv",
     .art = Wertart::datei,
     .wert = "FILE",
     .ziel = Datei<&Wiedergabe::csv>(),
     .schreiben = [](const Wiedergabe&, const std::string& pfad) { KurvenSchreiben(Form1->zustand, pfad); },
     .hilfe = N_("schreibt die 1001 Kurvenpunkte des letzten Neuzeichnens als CSV in\n"
                 "FILE: f_fs,g_sh,g_entz,g_ges,in_band"),
     .handbuch = N_(R"(schreibt die 1001 Kurvenpunkte des letzten Neuzeichnens als CSV in
.IR FILE :
die Kopfzeile f_fs,g_sh,g_entz,g_ges,in_band, dann je Punkt f/f_s, |G_SH|, |G_entz|,
|G_ges| (nächster double-Wert, 17 signifikante Stellen, Dezimalpunkt) und 1 oder 0, je
nachdem, ob der Punkt im Nutzband des Fehlers liegt.)")},
    {.name = "--json",
     .art = Wertart::datei,
     .wert = "FILE",
     .ziel = Datei<&Wiedergabe::json>(),
     .schreiben = [](const Wiedergabe& w, const std::string& pfad) {
       // Unlike the other rows that write from w.schaltung, this one names no .braucht, so it can
       // run with no sampling rate given and w.schaltung.fs empty. The callee therefore has to
       // accept both cases: without --fs the object has no circuit part, with it the part is
       // added. Giving this row .braucht = "--fs" would refuse a plain --json. The state is read
       // from Form1 at the time of the call, so it is the one the last action left.
       EntwurfMitSchaltungSchreiben(w.schaltung, Form1->zustand, pfad);
     },
     .hilfe = N_("schreibt den Entwurf (Eingaben, Koeffizienten, Fehler, das\n"
                 "Minimax-Optimum derselben Ordnung und Bandgrenze) als JSON in\n"
                 "FILE; mit --fs auch die Schaltung (Objekt \"circuit\")"),
     .handbuch = N_(R"(schreibt den Entwurf als JSON-Objekt in
.IR FILE :
program, version, inputs (fmax, fo, gmax, gmin, order, inverted, df), design (K, a, b,
restwert), error (maxfehler, db_without, db_with), exact (die reellen Werte als Text im
Format von
.BR \-\-report )
und optimum, das Minimax-Optimum derselben Ordnung und Bandgrenze (K, a, b, db und extrema, die
Extremstellen des Fehlers mit f und dem Fehler mit Vorzeichen, nach f geordnet; null, wenn es
sich nicht berechnen lässt);
mit
.B \-\-fs
dazu circuit, die Schaltung zum Entwurf (Bauteile in Ohm und Farad, f0 und Q oder Null- und
Polstelle, Fehler, Verstärkungs-Bandbreite-Produkt, Operationsverstärker, Monte-Carlo-Werte,
Toleranzen, Hinweise und Warnungen als Codes).)")},
    {.name = "--fs",
     .art = Wertart::wert,
     .wert = "HZ",
     .erlaeuterung = N_("eine Zahl in Hz, auch mit k, M oder G: 48000, 44.1k, 1M; 1 Hz bis 10 GHz"),
     .ziel = Wert<&AbtastrateLesen, &FsLesefehlerText, &Wiedergabe::schaltung, &SchaltungsOptionen::fs>(),
     .hilfe = N_("Abtastrate f_s der Schaltung zum Entwurf: Zahl in Hz, auch mit k, M\n"
              "oder G (48000, 44.1k, 1M), 1 Hz bis 10 GHz"),
     .handbuch = N_(R"(die Abtastrate f_s für die Schaltung zum Entwurf nach der letzten Aktion: eine Zahl in Hz, auch
mit den Vorsätzen k, M oder G (48000, 44.1k, 1M), von 1\ Hz bis 10\ GHz.)")},
    {.name = "--fpass",
     .art = Wertart::wert,
     .wert = "HZ",
     .erlaeuterung = N_("eine Zahl in Hz, auch mit k, M oder G: 20k; über 0, höchstens f_s/2"),
     .braucht = "--fs",
     .ziel = Wert<&NutzbandLesen, &NutzbandLesefehlerText, &Wiedergabe::schaltung, &SchaltungsOptionen::fpass>(),
     .hilfe = N_("Nutzband bis f_pass: der Entwurf für diese Bandgrenze (Mustersuche\n"
                 "des Hauptfensters oder mit --design optimum das Minimax-Optimum);\n"
                 "Zahl in Hz wie --fs, über 0 und höchstens f_s/2"),
     .handbuch = N_(R"(das Nutzband bis f_pass in Hz (wie
.BR \-\-fs ,
über 0 und höchstens f_s/2): die Schaltung entsteht aus dem Entwurf für diese Bandgrenze statt der
des Hauptfensters, der Mustersuche des Hauptfensters (window) oder dem Minimax-Optimum (optimum).)")},
    {.name = "--series",
     .art = Wertart::wert,
     .wert = "E12|E24|E48|E96|exakt",
     .kurz = N_("REIHE"),
     .braucht = "--fs",
     .ziel = Wert<&ReiheLesen, &UnbekannteReihe, &Wiedergabe::schaltung, &SchaltungsOptionen::reihe>(),
     .hilfe = N_("Normreihe aller Bauteile (Vorgabe E24; exakt: die\n"
              "idealen Werte)"),
     .handbuch = N_(R"(die Normreihe aller Bauteile; Vorgabe E24, exakt nimmt die idealen Werte.)")},
    {.name = "--series-r",
     .art = Wertart::wert,
     .wert = "E12|E24|E48|E96|exakt",
     .kurz = N_("REIHE"),
     .braucht = "--fs",
     .ziel = Wert<&ReiheLesen, &UnbekannteReihe, &Wiedergabe::schaltung, &SchaltungsOptionen::reihe_r>(),
     .hilfe = N_("Normreihe nur der Widerstände, auch über\n"
              "--series"),
     .handbuch = N_(R"(die Normreihe nur der Widerstände, auch über
.BR \-\-series .)")},
    {.name = "--series-c",
     .art = Wertart::wert,
     .wert = "E12|E24|E48|E96|exakt",
     .kurz = N_("REIHE"),
     .braucht = "--fs",
     .ziel = Wert<&ReiheLesen, &UnbekannteReihe, &Wiedergabe::schaltung, &SchaltungsOptionen::reihe_c>(),
     .hilfe = N_("Normreihe nur der Kondensatoren, auch über\n"
              "--series"),
     .handbuch = N_(R"(die Normreihe nur der Kondensatoren, auch über
.BR \-\-series .)")},
    {.name = "--topology",
     .art = Wertart::wert,
     .wert = "sk|mfb",
     .braucht = "--fs",
     .ziel = Wert<&TopologieLesen, &UnbekannteTopologie, &Wiedergabe::schaltung, &SchaltungsOptionen::topologie>(),
     .hilfe = N_("Stufe 2. Ordnung: Sallen-Key (Vorgabe) oder Mehrfach-Gegenkopplung,\n"
              "invertierend"),
     .handbuch = N_(R"(die Stufe 2.\ Ordnung: sk, Sallen-Key mit Verstärkung 1 (Vorgabe), oder mfb,
Mehrfach-Gegenkopplung (invertierend). Bei Ordnung\ 1 ohne Wirkung.)")},
    {.name = "--design",
     .art = Wertart::wert,
     .wert = "window|optimum|k1",
     .braucht = "--fs",
     .ziel = Wert<&EntwurfswahlLesen, &UnbekannterEntwurf, &Wiedergabe::schaltung, &SchaltungsOptionen::entwurf>(),
     .hilfe = N_("Entwurf der Schaltung: der des Hauptfensters (Vorgabe), das\n"
              "Minimax-Optimum derselben Ordnung und Bandgrenze oder, wo K um\n"
              "höchstens 0.01 dB von 1 abweicht, das Optimum mit K = 1 ohne\n"
              "Verstärkerstufe"),
     .handbuch = N_(R"(der Entwurf, aus dem die Schaltung entsteht: window, der des Hauptfensters (Vorgabe),
optimum, das Minimax-Optimum derselben Ordnung und Bandgrenze, oder k1, das Minimax-Optimum mit
K\ =\ 1 ohne Verstärkerstufe (nur wo K des Hauptfensters höchstens 0.01\ dB von 1 abweicht,
sonst Status\ 3). Ein Entwurf 1.\ Ordnung mit |a|/|b| über 10 weicht dem Minimax-Optimum mit
|a|/|b|\ ≤\ 10. Gilt für circuit in
.B \-\-json
und für
.BR \-\-netlist .)")},
    {.name = "--gbw",
     .art = Wertart::wert,
     .wert = "HZ",
     .erlaeuterung = N_("eine Zahl in Hz, auch mit k, M oder G: 10M, 2.5G; 1 Hz bis 10 THz"),
     .braucht = "--fs",
     .ziel = Wert<&GbwLesen, &GbwLesefehlerText, &Wiedergabe::schaltung, &SchaltungsOptionen::gbw>(),
     .hilfe = N_("GBW der Operationsverstärker, 1 Hz bis 10 THz, auch mit k, M oder\n"
              "G; die Bauteile dafür vorverzerrt (Vorgabe: das nötige GBW, nicht\n"
              "vorverzerrt)"),
     .handbuch = N_(R"(das Verstärkungs-Bandbreite-Produkt der Operationsverstärker: eine Zahl in Hz, auch mit k, M oder
G, von 1\ Hz bis 10\ THz; die Bauteile werden dafür vorverzerrt (siehe
.BR \-\-predistort ).
Ohne: das GBW, das die Schaltung braucht. Nicht mit
.BR "\-\-opamp ideal" .)")},
    {.name = "--opamp",
     .art = Wertart::wert,
     .wert = "ideal|single-pole",
     .braucht = "--fs",
     .ziel = Wert<&OpampLesen, &UnbekanntesModell, &Wiedergabe::schaltung, &SchaltungsOptionen::opamp_ideal>(),
     .hilfe = N_("Operationsverstärker der Rechnung und der Netzliste: ideal oder\n"
              "das Ein-Pol-Modell mit A0 = 1e5 (Vorgabe)"),
     .handbuch = N_(R"(der Operationsverstärker der Rechnung und der Netzliste: single-pole, das Ein-Pol-Modell
A(s)\ =\ A0/(1\ +\ s·A0/(2π·GBW)) mit A0\ =\ 1e5 (Vorgabe), oder ideal.)")},
    {.name = "--predistort",
     .art = Wertart::wert,
     .wert = "on|off",
     .braucht = "--fs",
     .ziel = Wert<&AnAusLesen, &WederAnNochAus, &Wiedergabe::schaltung, &SchaltungsOptionen::vorverzerren>(),
     .hilfe = N_("Bauteile für das GBW von --gbw vorverzerrt (Vorgabe on),\n"
              "mit --gbw"),
     .handbuch = N_(R"(on (Vorgabe): die Bauteile so, dass die Schaltung mit dem GBW von
.B \-\-gbw
den kleinsten Fehler im Nutzband hat; off: die Bauteile des Entwurfs selbst. Nur mit
.BR \-\-gbw .)")},
    {.name = "--r0",
     .art = Wertart::wert,
     .wert = "auto|OHM",
     .erlaeuterung = N_("auto oder eine Zahl in Ω, auch mit k oder M: 4.7k; 100 Ω bis 1 MΩ"),
     .braucht = "--fs",
     .ziel = Wert<&PegelLesen, &PegelLesefehlerText, &Wiedergabe::schaltung, &SchaltungsOptionen::r_pegel>(),
     .hilfe = N_("Widerstandsniveau: automatisch nach Kondensatoren ≥ 100 pF\n"
              "(Vorgabe) oder 100 Ω bis 1 MΩ, auch mit k oder M"),
     .handbuch = N_(R"(das Widerstandsniveau: auto (Vorgabe), das größte von 1\ kΩ bis 100\ kΩ, bei dem jeder Kondensator
mindestens 100\ pF hat, sonst das kleinste; oder eine Zahl in Ω, auch mit k oder M, von
100\ Ω bis 1\ MΩ.)")},
    {.name = "--target-db",
     .art = Wertart::wert,
     .wert = "DB",
     .erlaeuterung = N_("eine Zahl in dB: 0.05; 0.001 bis 10"),
     .braucht = "--fs",
     .ziel = Wert<&ZielLesen, &ZielLesefehlerText, &Wiedergabe::schaltung, &SchaltungsOptionen::ziel_db>(),
     .hilfe = N_("Ziel für den 95-%-Wert der Toleranzen, 0.001 bis 10 dB (Vorgabe\n"
              "0.05)"),
     .handbuch = N_(R"(das Ziel für den 95-%-Wert der Monte-Carlo-Rechnung, für das die nötigen Toleranzen gesucht
werden: eine Zahl in dB von 0.001 bis 10 (Vorgabe 0.05).)")},
    {.name = "--netlist",
     .art = Wertart::datei,
     .wert = "FILE",
     .braucht = "--fs",
     .ziel = Datei<&Wiedergabe::netzliste>(),
     .schreiben = [](const Wiedergabe& w, const std::string& pfad) {
       // Reached only with a sampling rate, because .braucht makes the option depend on --fs. The
       // name arrives as `pfad`, and w is needed just for the circuit settings. The lambda must
       // stay without captures: `schreiben` is a plain function pointer, and a lambda that
       // captures does not convert to one. Anything more a writer needs has to come through w or
       // Form1.
       NetzlisteSchreiben(w.schaltung, Form1->zustand, pfad);
     },
     .hilfe = N_("schreibt die Schaltung des Entwurfs nach der letzten Aktion als\n"
                 "SPICE-Netzliste (ngspice) in FILE"),
     .handbuch = N_(R"(schreibt die Schaltung des Entwurfs nach der letzten Aktion mit Normwerten als SPICE-Netzliste
für ngspice in
.IR FILE :
Quelle VIN am Knoten in, Ausgang out, Masse 0, jeder Operationsverstärker eine Instanz der
Teilschaltung opamp1p des Ein-Pol-Modells mit dem GBW aus
.BR ".param gbw" ,
mit
.B "\-\-opamp ideal"
eine spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6.)")},
    {.name = "--response",
     .art = Wertart::datei,
     .wert = "FILE",
     .braucht = "--fs",
     .ziel = Datei<&Wiedergabe::frequenzgang>(),
     .schreiben = [](const Wiedergabe& w, const std::string& pfad) {
       // Takes the same two inputs as --netlist and --json, the circuit options in w.schaltung and
       // the state of Form1. Files written by one run thus describe one and the same design and
       // circuit; handing one of these writers other settings would let the curves and the part
       // values drift apart without any error.
       FrequenzgangSchreiben(w.schaltung, Form1->zustand, pfad);
     },
     .hilfe = N_("schreibt den Frequenzgang des Entwurfs und der Schaltung (dB,\n"
                 "Phase, Gruppenlaufzeit, Monte-Carlo-Band) von 0 bis 2 f_s\n"
                 "als CSV in FILE"),
     .handbuch = N_(R"(schreibt den Frequenzgang des Entwurfs und seiner Schaltung an 2001 Frequenzen von 0 bis
2\ f_s als CSV in
.IR FILE :
die Kopfzeile nennt, durch Kommas getrennt, die Spalten f_hz, g_sh_db, h_db, product_db, circuit_db,
mc_p5_db, mc_p95_db, h_phase_deg, product_phase_deg, circuit_phase_deg, h_delay_samples,
product_delay_samples, h_delay_s, product_delay_s und in_band; dann eine Zeile je Frequenz.)")},
    {.name = "--response-png",
     .art = Wertart::datei,
     .wert = "FILE",
     .braucht = "--fs",
     .ziel = Datei<&Wiedergabe::frequenzgang_png>(),
     .schreiben = [](const Wiedergabe& w, const std::string& pfad) {
       // The last argument picks the format: false gives PNG, true in the --response-svg row gives
       // SVG, and everything else is the same for both. The scale is not among the arguments,
       // since w.massstab is not passed on, so it must already be in force when this runs.
       FrequenzgangBildSchreiben(w.schaltung, Form1->zustand, pfad, false);
     },
     .hilfe = N_("schreibt das Bild des Fensters „Frequenzgang“ nach der letzten\n"
                 "Aktion als PNG in FILE"),
     .handbuch = N_(R"(schreibt das Bild des Fensters \(BqFrequenzgang\(lq, wie es den Entwurf und die Schaltung von
.B \-\-response
zeigt, als PNG in
.IR FILE ,
im Maßstab von
.BR \-\-scale .)")},
    {.name = "--response-svg",
     .art = Wertart::datei,
     .wert = "FILE",
     .braucht = "--fs",
     .ziel = Datei<&Wiedergabe::frequenzgang_svg>(),
     .schreiben = [](const Wiedergabe& w, const std::string& pfad) {
       // Differs from the --response-png row just in the flag, here true for SVG. A change to what
       // is passed belongs in both rows, or the two pictures of one run no longer show the same
       // thing. Each row has its own field for the name, so both files can be asked for together.
       FrequenzgangBildSchreiben(w.schaltung, Form1->zustand, pfad, true);
     },
     .hilfe = N_("schreibt das Bild des Fensters „Frequenzgang“ nach der letzten\n"
                 "Aktion als SVG in FILE"),
     .handbuch = N_(R"(schreibt das Bild des Fensters \(BqFrequenzgang\(lq wie
.B \-\-response\-png
als SVG in
.IR FILE .)")},
    {.name = "--lang",
     .stelle = Stelle::beide,
     .art = Wertart::wert,
     .wert = "de|en",
     .ziel = Wert<&SpracheLesen, &UnbekannteSprache, &Wiedergabe::sprache>(),
     .hilfe = N_("Sprache des Fensters und des Laufs ohne Fenster: de (Deutsch)\n"
                 "oder en (Englisch); ohne die Option die der Umgebung (LANGUAGE,\n"
                 "LC_ALL, LC_MESSAGES, LANG)"),
     .handbuch = N_(R"(die Sprache des Fensters und des Laufs ohne Fenster: de, Deutsch, oder en, Englisch.
Ohne die Option gilt die Sprache der Umgebung (siehe
.BR UMGEBUNGSVARIABLEN ).)")},
    {.name = "--scale",
     .stelle = Stelle::beide,
     .art = Wertart::wert,
     .wert = "S",
     .erlaeuterung = N_("eine der Stufen 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4"),
     .ziel = Wert<&MassstabLesen, &MassstabLesefehlerText, &Wiedergabe::massstab>(),
     .hilfe = N_("Maßstab der Fenster: 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5 oder 4; --png\n"
                 "und --svg S-mal so groß, --trace in diesen Pixeln (ohne Fenster\n"
                 "Vorgabe 1, im Fenster der zuletzt gewählte oder der des Desktops)"),
     .handbuch = N_(R"(der Maßstab der Fenster, eine der Stufen 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5 und 4:
alle Maße, Linienbreiten und Schriften S-mal so groß;
.B \-\-png
und
.B \-\-svg
geben ein S-mal so großes Bild,
.B \-\-trace
die Zeichenaufrufe in diesen Pixeln (Vorgabe 1). Ohne die Option öffnet das Fenster im zuletzt
gewählten Maßstab, sonst in dem des Desktops (Xft.dpi, sonst GDK_SCALE).)")},
    {.name = "--version",
     .stelle = Stelle::allein,
     .auskunft = &Versionszeile,
     .hilfe = N_("gibt die Version aus"),
     .handbuch = N_("gibt die Version aus.")},
    {.name = "--help",
     .stelle = Stelle::allein,
     .auskunft = &Hilfetext,
     .hilfe = N_("gibt diese Hilfe aus"),
     .handbuch = N_("gibt die Kurzhilfe aus.")},
};

// These rows are initialized by position: kind, form, help text, manual text. The last three are
// all C strings, so swapping two of them still compiles and merely puts the wrong text on show.
// The kind is no key: Klick stands twice, once per button, because the two clicks need different
// descriptions. Words in capitals in the form, like INDEX or TEXT, are placeholders, while
// B_invertieren, Button1 and CB_fo are typed as they stand.
const Aktionsform kAktionsformen[] = {
    {Aktion::Art::Auswahl, "select:CONTROL:INDEX",
     N_("wählt Eintrag INDEX (ab 0) von CB_fmax, RG_Ordnung, cb_max, cb_min\n"
        "oder CB_fo"),
     N_(R"(wählt den Eintrag
.I INDEX
(ab 0) von
.IR CONTROL :
CB_fmax, RG_Ordnung, cb_max, cb_min oder CB_fo.
Ein anderes Steuerelement oder ein Index außerhalb der Einträge ergibt den Status 2.)")},
    {Aktion::Art::Klick, "click:B_invertieren", N_("drückt „Invertieren“: dunkles oder helles Farbschema"),
     N_(R"(drückt \(BqInvertieren\(lq.)")},
    {Aktion::Art::Klick, "click:Button1", N_("drückt „Beenden“: der Lauf endet, spätere Aktionen laufen nicht"),
     N_(R"(drückt \(BqBeenden\(lq: der Lauf endet, spätere Aktionen laufen nicht.)")},
    {Aktion::Art::Tippen, "type:CB_fo:TEXT",
     N_("tippt TEXT Zeichen für Zeichen, mit Ergänzung, in das Feld des\n"
        "Frequenzbereichs"),
     N_(R"(tippt
.I TEXT
Zeichen für Zeichen in das Feld des Frequenzbereichs, mit Ergänzung wie im Fenster
(\(Bq\ 0.2\(lq wird zu 0.250).)")},
};

}  // namespace

// The span takes its length from the array, so a new row is counted without a change here. It
// refers to static storage and copies nothing, which means that it and pointers to its elements
// stay valid for the whole run.
std::span<const Option> Optionen() { return kOptionen; }
// Four rows for three kinds of action. A search by `art` alone would stop at the first Klick row,
// click:B_invertieren, and miss click:Button1, so go through all rows or compare the form.
std::span<const Aktionsform> Aktionsformen() { return kAktionsformen; }

// Gives nullptr both for a name the table lacks and for a known option in the wrong place, so a
// caller that wants to word these two differently must look further, for instance through
// Optionen(). After --headless, a second "--headless" and also "--version" are not found, and
// "--fs" is not found as the first argument.
const Option* OptionNamens(std::string_view name, Stelle stelle) {
  // Compares whole names, with case, and takes the first hit; the names in the table are all
  // different, so order does not matter. "--series" does not match the row "--series-r", an
  // abbreviation finds nothing, and neither does "--fs=48000", since the value is not split off
  // here.
  const auto gefunden = std::find_if(std::begin(kOptionen), std::end(kOptionen), [&](const Option& o) {
    // Three ways to match: the same place; a stand-alone option asked for at the front; an option
    // of both kinds of run asked for anywhere except alone. Traced for "--lang", which is beide:
    // vorn, wiedergabe and beide find it through the last clause, allein does not. Asking with
    // beide finds just --lang and --scale, because the middle clause holds for vorn alone.
    return name == o.name && (o.stelle == stelle || (stelle == Stelle::vorn && o.stelle == Stelle::allein) ||
                              (stelle != Stelle::allein && o.stelle == Stelle::beide));
  });
  // std::find_if reports a miss as the end of the array, one past the last row, which must not be
  // dereferenced; it is turned into nullptr here. For a built-in array the iterator is itself a
  // const Option*, so a hit is returned as a pointer into the table, which the caller does not
  // own.
  return gefunden == std::end(kOptionen) ? nullptr : gefunden;
}

// `kurz` changes the result just for the three series options, the rows that set a short value:
// "--series E12|E24|E48|E96|exakt" becomes "--series" with the looked-up word for REIHE. For the
// others both forms are equal.
std::string Form(const Option& o, bool kurz) {
  // Without this return a flag would come out with a trailing blank, "--report ", because its
  // `wert` is the empty default.
  if (o.art == Wertart::keiner) return o.name;
  // The name is made a std::string first, since + on two C strings does not compile. A row without
  // a short value has a null pointer there, so `kurz` falls back to `wert` and "--fs" still gives
  // "--fs HZ". Only the short value is looked up; `wert` is shown as it stands in every language,
  // which it must be where it lists words to type, like "sk|mfb".
  return std::string(o.name) + " " + (kurz && o.kurz ? _(o.kurz) : o.wert);
}

}  // namespace holdeq
