// The English catalogue po/en.po as a lookup: a German text to its English one, as the program's
// _() gives it (an untranslated or missing entry gives the German text).
'use strict';
const fs = require('fs');
const path = require('path');
const { kWurzel } = require('./umgebung');

// The C string literal parts of a PO entry joined, escapes resolved.
function Zeichenkette(teile) {
  return teile
    .map((t) => JSON.parse('"' + t.replace(/\\'/g, "'").replace(/\\a/g, '\\u0007') + '"'))
    .join('');
}

function Lesen(datei = path.join(kWurzel, 'po', 'en.po')) {
  const eintraege = new Map();
  let feld = null, id = [], str = [];
  const ablegen = () => {
    if (id.length || str.length) {
      const s = Zeichenkette(str);
      if (s) eintraege.set(Zeichenkette(id), s);
    }
    id = [], str = [], feld = null;
  };
  for (const zeile of fs.readFileSync(datei, 'utf8').split('\n')) {
    let m;
    if ((m = zeile.match(/^msgid "(.*)"$/))) {
      ablegen();
      feld = id, id.push(m[1]);
    } else if ((m = zeile.match(/^msgstr "(.*)"$/))) {
      feld = str, str.push(m[1]);
    } else if ((m = zeile.match(/^"(.*)"$/)) && feld) {
      feld.push(m[1]);
    } else if (zeile.startsWith('msgctxt') || zeile.startsWith('msgid_plural') || zeile.startsWith('msgstr[')) {
      feld = null;  // the program has no contexts or plurals to look up here
    }
  }
  ablegen();
  return eintraege;
}

let katalog = null;

// The text in the language: German as is, English from the catalogue.
function Text(deutsch, lang) {
  if (lang !== 'en') return deutsch;
  katalog ??= Lesen();
  return katalog.get(deutsch) ?? deutsch;
}

module.exports = { Text, Lesen };
