#include "app/schaltung_optionen.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/export_json.h"
#include "circuit/netzliste.h"
#include "platform/datei.h"

namespace holdeq {

Gelesen<Reihe> ReiheOptionLesen(std::string_view text) {
  Gelesen<Reihe> r = ReiheLesen(text);
  if (!r.ok) r.grund = "unbekannte Reihe";
  return r;
}

Gelesen<Topologie> TopologieOptionLesen(std::string_view text) {
  Gelesen<Topologie> r = TopologieLesen(text);
  if (!r.ok) r.grund = "unbekannte Topologie";
  return r;
}

SchaltungsEingaben SchaltungsOptionen::Eingaben() const {
  SchaltungsEingaben e;
  if (fs) e.fs = *fs;
  if (reihe) e.reihe = *reihe;
  if (topologie) e.topologie = *topologie;
  return e;
}

SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, const Zustand& z) {
  return AufgabeGewaehlt(o.Eingaben(), o.entwurf.value_or(Entwurfswahl::fenster), StandVon(z));
}

void NetzlisteSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad) {
  const SchaltungsAufgabe A = AufgabeDerOptionen(o, z);
  const Schaltung s = SchaltungEntwerfen(A);
  if (!s.realisiert)
    throw std::runtime_error("keine Schaltung für diesen Entwurf: " + (s.hinweise.empty() ? "" : s.hinweise.front()));
  WriteWholeFile(pfad, Netzliste(A, s, HeutigesDatum()));
}

nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o, const Zustand& z) {
  nlohmann::ordered_json j = EntwurfJson(z);
  if (o.fs) {
    const SchaltungsAufgabe A = AufgabeDerOptionen(o, z);
    j["circuit"] = SchaltungJson(A, SchaltungEntwerfen(A));
  }
  return j;
}

void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad) {
  WriteWholeFile(pfad, JsonText(EntwurfMitSchaltung(o, z)));
}

}  // namespace holdeq
