// The fast criterion of the design run: the same values as Guete, bit for bit, for far less work.
// The band tables come from a cache kept across design runs (band_tabellen.h). Each trial goes
// first to the lower-bound filter (vorfilter.h), which rejects most rejected trials without a
// single x87 term; the rest take Guete's terms in natural order, summed as they are formed, and
// stop as soon as the in-order partial sum reaches the acceptance threshold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "design/band_tabellen.h"
#include "design/kriterium.h"
#include "design/typen.h"
#include "design/vorfilter.h"

namespace holdeq {

class SchnellesKriterium final : public Kriterium {
 public:
  // WennVorhanden: the filter runs where the CPU has AVX2. Aus: the CPU check forced off, every
  // trial takes the x87 path (for tests and sanitizer runs).
  enum class Vorfilter { WennVorhanden, Aus };
  // Whether Vergleichen answers from the filter's two-sided bounds. WennSoftware: only where
  // extended is the software type (HOLDEQ_ERWEITERT_SOFTWARE), whose terms cost far more than the
  // bounds; on x87 the search stays on Bewerten alone. Immer: wherever the filter runs (tests).
  enum class Schrankenwahl { WennSoftware, Immer };

  // The criterion Guete(·, band, ordnung). When the band samples cannot be formed without a
  // fault (or the edge is unreachable), every evaluation is the literal Guete, which then raises
  // exactly that fault.
  SchnellesKriterium(const Band& band, byte ordnung, Vorfilter vorfilter = Vorfilter::WennVorhanden,
                     Schrankenwahl schranken = Schrankenwahl::WennSoftware);

  // Band samples, 0 when every evaluation falls back to Guete.
  std::size_t Abtastwerte() const { return t_->x.size(); }
  // Whether the filter runs on this object: asked for, and the CPU has AVX2.
  bool VorfilterAktiv() const { return vorfilter_; }
  // Evaluations so far that the filter rejected without any x87 term.
  std::uint64_t VorfilterAblehnungen() const { return abgelehnt_; }
  // Whether Vergleichen answers from bounds on this object.
  bool SchrankenAktiv() const { return schranken_; }
  // SchrankenAktiv, and a band and order the bounds are made for.
  bool MitSchranken() const override;
  // Comparisons answered Darunter from bounds so far.
  std::uint64_t SchrankenAnnahmen() const { return angenommen_; }

 protected:
  // Bit-identical to Guete(k, band, ordnung) whenever the exact value is below `schwelle`;
  // otherwise some value >= schwelle. Vectors for which a fault cannot be ruled out up front go
  // to Guete itself.
  extended Wert(const KoeffVektor& k, extended schwelle) override;
  // From the filter's lower bound and its upper one (vorfilter.h), inside the range where no
  // sample can fault.
  Vergleich Eingrenzen(const KoeffVektor& k, extended unter, extended ueber, Schranken& wert) override;

 private:
  template <int Ordnung>
  extended Genau(extended K, extended a, extended b, extended schwelle) const;

  Band band_;
  byte ordnung_;
  std::shared_ptr<const BandTabellen> t_;
  bool vorfilter_;
  bool schranken_;
  Blockfolge folge_;
  std::uint64_t abgelehnt_ = 0;
  std::uint64_t angenommen_ = 0;
  bool konstant_bekannt_ = false;  // order neither 1 nor 2: one value for every vector
  extended konstant_ = 0.0L;
};

}  // namespace holdeq
