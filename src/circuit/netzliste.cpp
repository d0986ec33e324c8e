/*
 * Writes a realised circuit as SPICE text. Netzliste hands its lines one by one to Deck, which
 * appends them in call order: title comments, op-amp model, source, parts, op-amps, end card. Only
 * node names link the parts, so a branch must spell a node alike in all its lines. Values are
 * looked up by part name, and a name absent from the circuit throws.
 */
#include "circuit/netzliste.h"

#include <cmath>

#include "circuit/werttext.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

constexpr const char* kTeilschaltung = "opamp1p";

// An infinite GBW also counts as not single-pole: it gives no usable number for .param gbw, so the
// ideal source is written.
bool Einpolig(const Schaltung& s) { return !s.opamp_ideal && isfinite(s.gbw_modell_hz); }

class Deck {
 public:
  explicit Deck(const Schaltung& s) : s_(s) {}
  void Zeile(const std::string& z) { text_ += z + "\n"; }
  // "<name> <node1> <node2> <value>" for the part called name.
  void Teil(const char* name, const std::string& k1, const std::string& k2) {
    const Bauteil* b = BauteilNamens(s_, name);
    if (b == nullptr) throw SchaltungsFehler(Aufgabenfehler::bauteil_fehlt, name);
    Zeile(b->name + " " + k1 + " " + k2 + " " + SpiceZahl(b->wert));
  }
  // Op-amp: an instance of the single-pole subcircuit, or ideal: out = 1e6 · (plus − minus).
  void OpAmp(const char* name, const std::string& aus, const std::string& plus, const std::string& minus) {
    // The node orders differ: the instance follows the .subckt line (p m o), while an E source
    // lists its output pair before the controlling pair.
    if (Einpolig(s_))
      Zeile(std::string("X") + name + " " + plus + " " + minus + " " + aus + " " + kTeilschaltung);
    else
      Zeile(std::string("E") + name + " " + aus + " 0 " + plus + " " + minus + " 1e6");
  }
  const std::string& Text() const { return text_; }

 private:
  const Schaltung& s_;
  std::string text_;
};

}  // namespace

std::string Netzliste(const Schaltung& s, const std::vector<std::string>& kommentar) {
  if (!s.realisiert) throw SchaltungsFehler(Aufgabenfehler::keine_schaltung);
  Deck d(s);
  for (const std::string& k : kommentar) d.Zeile("* " + k);
  if (Einpolig(s)) {
    // A0 = 1e5 from the transconductance 1 S into 100 kΩ, the pole at gbw/A0 from C1.
    d.Zeile(".param gbw = " + SpiceZahl(s.gbw_modell_hz));
    d.Zeile(std::string(".subckt ") + kTeilschaltung + " p m o");
    d.Zeile("G1 0 x p m 1");
    d.Zeile("R1 x 0 100k");
    // With gbw = 1 MHz, C1 is about 159 nF, and with R1 = 100 kΩ the pole falls at 10 Hz =
    // 1e6/1e5.
    d.Zeile("C1 x 0 {1/(6.28318530717959*gbw)}");
    d.Zeile("E1 o 0 x 0 1");
    d.Zeile(std::string(".ends ") + kTeilschaltung);
  }
  d.Zeile("VIN in 0 AC 1");
  // With U2 the filter's op-amp drives node u1, U2 drives out.
  const std::string stufe = s.verstaerker ? "u1" : "out";
  switch (s.topologie) {
    case Topologie::lead: {
      std::string plus = "in";
      if (s.teiler) d.Teil("Ra", "in", "p1"), d.Teil("Rb", "p1", "0"), plus = "p1";
      d.Teil("R2", stufe, "m1");
      d.Teil("R1", "m1", "k1");
      d.Teil("C1", "k1", "0");
      d.OpAmp("U1", stufe, plus, "m1");
      break;
    }
    case Topologie::sk: {
      std::string quelle = "in";
      if (s.teiler) d.Teil("Ra", "in", "t1"), d.Teil("Rb", "t1", "0"), quelle = "t1";
      d.Teil("R1", quelle, "a1");
      d.Teil("R2", "a1", "p1");
      d.Teil("C1", "a1", stufe);
      d.Teil("C2", "p1", "0");
      d.OpAmp("U1", stufe, "p1", stufe);
      break;
    }
    // The plus input is grounded and the signal arrives on the minus side, so the output is
    // inverted; R2/R1 sets the DC gain.
    case Topologie::mfb:
      d.Teil("R1", "in", "a1");
      d.Teil("R2", "a1", "out");
      d.Teil("R3", "a1", "m1");
      d.Teil("C1", "a1", "0");
      d.Teil("C2", "m1", "out");
      d.OpAmp("U1", "out", "0", "m1");
      break;
  }
  // The DC gain is 1 + R4/R3, so equal resistors double the signal.
  if (s.verstaerker) {
    d.Teil("R4", "out", "m2");
    d.Teil("R3", "m2", "0");
    d.OpAmp("U2", "out", "u1", "m2");
  }
  d.Zeile(".end");
  return d.Text();
}

}  // namespace holdeq
