// Design files (--json) of the desktop and the page, parsed, compared by path: exact everywhere,
// but a number whose path matches a rule [muster, relativ, absolut] may lie within
// relativ·max(|a|, |b|) + absolut of the desktop's (for the few numbers the page computes with
// another C library's double functions). Paths read "optimum.extrema[1].f".
'use strict';

// The differences, each "path: the desktop's, the page's"; none when they agree.
function Unterschiede(soll, ist, regeln, pfad = '') {
  if (typeof soll === 'number' && typeof ist === 'number') {
    if (soll === ist) return [];
    const regel = regeln.find(([muster]) => muster.test(pfad));
    const erlaubt = regel && Math.abs(soll - ist) <= regel[1] * Math.max(Math.abs(soll), Math.abs(ist)) + (regel[2] || 0);
    return erlaubt ? [] : [`${pfad}: ${soll} on the desktop, ${ist} on the page`];
  }
  if (soll !== null && ist !== null && typeof soll === 'object' && typeof ist === 'object') {
    if (Array.isArray(soll) !== Array.isArray(ist)) return [`${pfad}: list and object`];
    const schluessel = JSON.stringify(Object.keys(soll)), istSchluessel = JSON.stringify(Object.keys(ist));
    if (schluessel !== istSchluessel) return [`${pfad}: keys ${schluessel} on the desktop, ${istSchluessel} on the page`];
    return Object.keys(soll).flatMap((k) =>
      Unterschiede(soll[k], ist[k], regeln, Array.isArray(soll) ? `${pfad}[${k}]` : pfad ? `${pfad}.${k}` : k));
  }
  return soll === ist ? [] : [`${pfad}: ${JSON.stringify(soll)} on the desktop, ${JSON.stringify(ist)} on the page`];
}

module.exports = { Unterschiede };
