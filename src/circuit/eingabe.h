// Reading the circuit inputs from text (command line and window fields): the sampling rate, the
// series and the order-2 topology. Each reader returns the value or the code of its reason.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "circuit/normreihe.h"

namespace holdeq {

// lead: order 1; sk: unity-gain Sallen-Key low-pass; mfb: multiple-feedback low-pass (order 2).
enum class Topologie { lead, sk, mfb };

// Why a text was not read.
enum class Lesefehler {
  keiner,
  fehlt,          // empty or blank
  keine_zahl,     // no number at its start
  komma,          // a comma where the decimal point belongs
  zeichen,        // something after the number
  nicht_positiv,  // a number <= 0
  bereich,        // a number outside the allowed range
  unbekannt,      // not one of the names allowed
};

template <typename T>
struct Gelesen {
  bool ok = false;
  T wert{};
  Lesefehler fehler = Lesefehler::keiner;
};

inline constexpr extended kFsMin = 1.0L, kFsMax = 1.0e10L;         // sampling rate, hertz
inline constexpr extended kNutzbandMax = 5.0e9L;                  // band edge, hertz
inline constexpr extended kGbwMin = 1.0L, kGbwMax = 1.0e13L;       // a given GBW, hertz
inline constexpr extended kPegelMin = 100.0L, kPegelMax = 1.0e6L;  // impedance level, ohm
inline constexpr extended kZielMin = 0.001L, kZielMax = 10.0L;     // target of the tolerance guidance, dB

// A decimal number ("48000", "4.8e4", ".5e3") with, where `vorsaetze`, an optional suffix k, M or G
// ("48k", "1M"); blanks around it are ignored. Refuses empty text (fehlt), text without a number
// (keine_zahl), a decimal comma (komma), anything else after the number (zeichen), values <= 0
// (nicht_positiv) and values outside [min, max] (bereich).
Gelesen<extended> ZahlLesen(std::string_view text, extended min, extended max, bool vorsaetze = true);

// f_s in hertz, 1 Hz … 10 GHz; a GBW in hertz, 1 Hz … 10 THz: ZahlLesen.
Gelesen<extended> AbtastrateLesen(std::string_view text);
Gelesen<extended> GbwLesen(std::string_view text);
// A band edge in hertz, above 0 and up to 5 GHz (half the largest f_s): ZahlLesen.
Gelesen<extended> NutzbandLesen(std::string_view text);

// The impedance level in ohm, 100 Ω … 1 MΩ, as ZahlLesen; "auto": none (chosen automatically).
Gelesen<std::optional<extended>> PegelLesen(std::string_view text);

// The tolerance target in dB, 0.001 … 10, a plain number.
Gelesen<extended> ZielLesen(std::string_view text);

// "ideal" (true) or "single-pole" (false), exactly: whether the op-amps are analysed as ideal.
Gelesen<bool> OpampLesen(std::string_view text);

// "E12", "E24", "E48", "E96" or "exakt", exactly; else unbekannt.
Gelesen<Reihe> ReiheLesen(std::string_view text);

// "sk" or "mfb", exactly (the topologies of order 2); else unbekannt.
Gelesen<Topologie> TopologieLesen(std::string_view text);

// The names those readers accept, and "lead" for the order-1 stage.
std::string ReiheName(Reihe r);
std::string TopologieName(Topologie t);

}  // namespace holdeq
