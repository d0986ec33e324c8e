// What a redraw computes before it draws: the plot samples of both models, the overall gain, its
// largest in-band error, the readouts in dB and the band step handed to the next redraw. Pure
// functions of the view and the design; each writes into the result as it goes, so one that
// raises leaves what it had reached.
#pragma once
#include "chart/ansicht.h"

namespace holdeq {

struct Kurvenwerte {
  extended df = 0.0L;     // fo/1000: the spacing of the plot samples, this redraw's in-band test
                          // step and the next redraw's design band step
  extended f_abt = 0.0L;  // frequency of the last sample computed
  Abtastwerte g_sh{};     // |G_SH| at plot sample i
  Abtastwerte g_entz{};   // |G_entz| at plot sample i
  Abtastwerte g_gesamt{};     // g_entz[i] · g_sh[i]
  extended g_ges = 0.0L;      // the last sample's overall gain
  extended maxfehler = 0.0L;  // largest |g_gesamt[i] − 1| over the samples with i · df <= fmax
  extended db_ohne = 0.0L;    // error readout without the equalizer, dB (FehlerOhneEntzerrer)
  extended db_mit = 0.0L;     // error readout with the equalizer, dB (FehlerMitEntzerrer)
};

// fo / 1000: the spacing of the plot samples.
extended Bandschritt(extended fo);
// The frequency of plot sample i: (i · fo) / 1000.
extended Probenfrequenz(int i, extended fo);
// The overall gain of a sample: g_entz · g_sh.
extended Gesamtprobe(extended g_entz, extended g_sh);
// Whether plot sample i counts for the in-band error: i · df <= fmax.
bool ImBand(int i, extended df, extended fmax);

// df := Bandschritt(fo); for i = 0..1000: f_abt := Probenfrequenz(i, fo), g_sh[i] := Si(f_abt),
// g_entz[i] := BetragEntz(koeff, f_abt, ordnung).
void Abtasten(const Ansicht& v, const KoeffVektor& koeff, Kurvenwerte& w);

// g_gesamt, g_ges and maxfehler from the samples and w.df (maxfehler starts from −1e10).
void Gesamtrechnen(const Ansicht& v, Kurvenwerte& w);

// db_ohne := FehlerOhneEntzerrer(fmax), db_mit := FehlerMitEntzerrer(maxfehler).
void Anzeigewerte(const Ansicht& v, Kurvenwerte& w);

}  // namespace holdeq
