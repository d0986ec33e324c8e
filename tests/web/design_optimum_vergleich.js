// Compares two --json files of the replay (desktop, web): byte for byte outside the object
// "optimum"; inside it, every number within 1e-10 relative (plus 1e-15 absolute), the places of
// the extrema (f, where the error is flat) within 1e-6. The minimax optimum comes from NLopt in
// double and the C library's double sin, whose last bits differ between glibc and Emscripten's
// C library, and NLopt stops at a relative change of 1e-13. Exit 0 when they agree, 1 with the
// first difference.
// Usage: node design_optimum_vergleich.js DESKTOP.json WEB.json
'use strict';
const fs = require('fs');
const { Unterschiede } = require('./entwurfsvergleich');

// The text of the object after "optimum": (from its '{' to the matching '}'), and the text around it.
function Zerlegen(text) {
  const anfang = text.indexOf('"optimum": {');
  if (anfang < 0) return { aussen: text, optimum: null };
  const auf = text.indexOf('{', anfang);
  let tiefe = 0;
  for (let i = auf; i < text.length; ++i) {
    if (text[i] === '{') ++tiefe;
    if (text[i] === '}' && --tiefe === 0) {
      return { aussen: text.slice(0, auf) + text.slice(i + 1), optimum: JSON.parse(text.slice(auf, i + 1)) };
    }
  }
  return { aussen: text, optimum: null };
}

// Within the optimum: the extrema's places to 1e-6, every other number to 1e-10, each plus 1e-15.
const kRegeln = [
  [/\.f$/, 1e-6, 1e-15],
  [/./, 1e-10, 1e-15],
];

const desktop = Zerlegen(fs.readFileSync(process.argv[2], 'utf8'));
const web = Zerlegen(fs.readFileSync(process.argv[3], 'utf8'));
if (desktop.aussen !== web.aussen) {
  console.log('the design file differs outside the minimax optimum');
  process.exit(1);
}
const fehler = Unterschiede(desktop.optimum, web.optimum, kRegeln, 'optimum');
if (fehler.length) {
  console.log(fehler[0]);
  process.exit(1);
}
