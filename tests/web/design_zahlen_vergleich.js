// Compares two text files of the replay (desktop, web) whose numbers come from the C library's
// double functions (the circuit's response, netlist and design file: complex double, log10,
// atan2, NLopt), whose last bits differ between glibc and Emscripten's C library: the text
// between the numbers byte for byte, each number within 1e-9 relative (plus 1e-12 absolute).
// Exit 0 when they agree, 1 with the first difference.
// Usage: node design_zahlen_vergleich.js DESKTOP WEB
'use strict';
const fs = require('fs');

const zahl = /-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
const [a, b] = [process.argv[2], process.argv[3]].map((f) => fs.readFileSync(f, 'utf8'));
const [ta, tb] = [a.split(zahl), b.split(zahl)];
const [za, zb] = [a.match(zahl) || [], b.match(zahl) || []];
if (ta.length !== tb.length || ta.some((t, i) => t !== tb[i])) {
  const i = ta.findIndex((t, k) => t !== tb[k]);
  console.log(`text differs near: ${JSON.stringify(ta[i])} / ${JSON.stringify(tb[i])}`);
  process.exit(1);
}
for (let i = 0; i < za.length; ++i) {
  const x = Number(za[i]), y = Number(zb[i]);
  if (!(Math.abs(x - y) <= 1e-9 * Math.max(Math.abs(x), Math.abs(y)) + 1e-12)) {
    console.log(`number ${i}: ${za[i]} != ${zb[i]}`);
    process.exit(1);
  }
}
