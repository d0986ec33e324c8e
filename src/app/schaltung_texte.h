// The German sentences of the circuit: its notes, the rule behind its op-amp figure, the reasons
// of a refused task, part value or input, and the netlist's comment lines. The circuit library
// reports codes with their values (circuit/meldungen.h); this is where they become text.
#pragma once
#include <string>
#include <vector>

#include "circuit/schaltung.h"

namespace holdeq {

// One note, one line: "K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3".
std::string HinweisText(const Hinweis& h);
// One warning, one line: "Achtung: C2 = 47 fF unter 100 pF: …".
std::string WarnungText(const Warnung& w);
// The notes, then the warnings, of s.
std::vector<std::string> HinweisTexte(const Schaltung& s);

// The rule behind Schaltung::gbw_hz, in words.
std::string GbwRegelText(GbwRegel r);

// Why the task or a part value was refused: "Schaltung: f_s muss zwischen 1 Hz und 10 GHz liegen".
std::string SchaltungsFehlerText(const SchaltungsFehler& e);

// Why a number called `name` was not read, without the text read: "f_s ist keine Zahl", "f_s muss
// <bereich> liegen".
std::string ZahlLesefehlerText(const std::string& name, const std::string& bereich, Lesefehler f);
// The same for f_s (1 Hz … 10 GHz), the GBW (1 Hz … 10 THz), the impedance level R0 (100 Ω … 1 MΩ)
// and the tolerance target (0.001 … 10 dB).
std::string FsLesefehlerText(Lesefehler f);
std::string GbwLesefehlerText(Lesefehler f);
std::string NutzbandLesefehlerText(Lesefehler f);  // f_pass, above 0 and up to 5 GHz
std::string PegelLesefehlerText(Lesefehler f);
std::string ZielLesefehlerText(Lesefehler f);

// The circuit's kind, the netlist's title: "Entzerrer 2. Ordnung, Mehrfach-Gegenkopplung (invertierend)".
std::string SchaltungsTitel(Topologie t);

// The netlist's comment lines: the title, the design of task A with `datum`, the notes and
// warnings, the op-amp model.
std::vector<std::string> NetzlistenKommentar(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum);

// SchaltungEntwerfen and Netzliste with a refusal as std::invalid_argument carrying its sentence.
Schaltung SchaltungBerechnen(const SchaltungsAufgabe& A, Umfang umfang = Umfang::ganz);
std::string NetzlisteText(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum);

}  // namespace holdeq
