// The action sequences the page and the desktop must agree on: each control's edge cases, and
// random sequences drawn from fixed seeds, so that a failing one can be replayed as it was.
'use strict';

// Items per control of the main window, as the replay counts them (index from 0).
const kEintraege = { CB_fmax: 9, RG_Ordnung: 2, cb_max: 9, cb_min: 8, CB_fo: 3 };

// Texts typed into the frequency-range box: completing ones, ones that complete to nothing,
// one per item, and odd input.
const kGetippt = [' 0.2', ' 0.5', ' 1', '0.3', '1', '0.25', ' 0.250', 'x', ' ', ' 0.2x', '0,2'];

const kLeichtEng = ['select:RG_Ordnung:1', 'select:cb_max:8', 'select:cb_min:0', 'click:B_invertieren'];

const kFaelle = [
  { name: 'start', aktionen: [] },
  { name: 'band edge, first item again', aktionen: ['select:CB_fmax:0'] },
  { name: 'band edge, last item', aktionen: ['select:CB_fmax:8'] },
  { name: 'order 1 again, order 2', aktionen: ['select:RG_Ordnung:0', 'select:RG_Ordnung:1'] },
  { name: 'upper gain, first and last item', aktionen: ['select:cb_max:0', 'select:cb_max:8'] },
  { name: 'lower gain, first and last item', aktionen: ['select:cb_min:0', 'select:cb_min:7'] },
  { name: 'axis end f_s', aktionen: ['select:CB_fo:0'] },
  { name: 'axis end f_s/4', aktionen: ['select:CB_fo:2'] },
  { name: 'order 2 at band edge 0.5', aktionen: ['select:RG_Ordnung:1', 'select:CB_fmax:0'] },
  { name: 'order 2, band edge 0.10', aktionen: ['select:RG_Ordnung:1', 'select:CB_fmax:8'] },
  { name: 'worst redraw', aktionen: ['select:RG_Ordnung:1', 'select:CB_fmax:0', 'select:CB_fo:2'] },
  { name: 'narrow gain range 0.99..1.01', aktionen: ['select:cb_max:8', 'select:cb_min:0'] },
  { name: 'invert twice', aktionen: ['click:B_invertieren', 'click:B_invertieren'] },
  { name: 'typed " 0.2" completes to 0.250', aktionen: ['type:CB_fo: 0.2'] },
  { name: 'typed texts that complete to nothing', aktionen: ['type:CB_fo:0.3', 'type:CB_fo:x', 'type:CB_fo:0,2'] },
  { name: 'typed " 1" after f_s/4', aktionen: ['select:CB_fo:2', 'type:CB_fo: 1'] },
  { name: 'typing goes on across actions', aktionen: ['type:CB_fo: 0.', 'type:CB_fo:2'] },
  { name: 'order 2, narrow range, light scheme', aktionen: kLeichtEng },
  { name: 'same item twice', aktionen: ['select:CB_fmax:3', 'select:CB_fmax:3', 'select:RG_Ordnung:0'] },
  { name: 'Beenden: later actions are not run', aktionen: ['select:RG_Ordnung:1', 'click:Button1', 'select:CB_fmax:3'] },
  { name: 'back and forth over the band grid', aktionen: ['select:CB_fo:2', 'select:CB_fmax:5', 'select:CB_fo:0', 'select:CB_fmax:0'] },
];

// Sequences at scale 2 (the trace in device pixels, the picture twice the size).
const kFaelleMassstab = [
  { name: 'start at scale 2', aktionen: [], scale: 2 },
  { name: 'order 2, narrow range, light scheme at scale 2', aktionen: kLeichtEng, scale: 2 },
  { name: 'typed " 0.2" at scale 1.5', aktionen: ['type:CB_fo: 0.2', 'click:B_invertieren'], scale: 1.5 },
];

// mulberry32: a small generator whose sequence is the same on every machine.
function Zufall(saat) {
  let a = saat >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// One random action of the replay's kinds.
function ZufallsAktion(z) {
  const r = z();
  if (r < 0.1) return 'click:B_invertieren';
  if (r < 0.18) return 'type:CB_fo:' + kGetippt[Math.floor(z() * kGetippt.length)];
  const namen = Object.keys(kEintraege);
  const name = namen[Math.floor(z() * namen.length)];
  return `select:${name}:${Math.floor(z() * kEintraege[name])}`;
}

// `anzahl` sequences of 1 to `laenge` actions from `saat`.
function Zufallsfolgen(saat, anzahl, laenge) {
  const z = Zufall(saat);
  const folgen = [];
  for (let i = 0; i < anzahl; ++i) {
    const n = 1 + Math.floor(z() * laenge);
    folgen.push({ name: `random ${saat}/${i}`, aktionen: Array.from({ length: n }, () => ZufallsAktion(z)) });
  }
  return folgen;
}

// Malformed actions: the page refuses each with the desktop's one-line refusal.
const kAbweisungen = [
  'select:CB_fmax:9',
  'select:cb_min:8',
  'select:RG_Ordnung:2',
  'select:CB_fmax',
  'select:CB_fmax:-1',
  'select:CB_fmax: 1',
  'select:foo:1',
  'select:B_invertieren:0',
  'click:Nope',
  'click:CB_fmax',
  'type:cb_max:1',
  'bogus',
  '',
];

module.exports = { kEintraege, kGetippt, kFaelle, kFaelleMassstab, kAbweisungen, Zufall, ZufallsAktion, Zufallsfolgen };
