// The page's exports against the desktop's files of the same state: the picture as PNG (pixels)
// and SVG, the curves as CSV, the design file, with "Schaltung" open also the design file with
// the circuit and the netlist (the panel's start inputs are the replay's with --fs 48k); each
// under the name the window's save dialog proposes. Byte for byte, but for the design file's
// numbers named in kNaeherungsweise.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { PNG } = require('pngjs');
const u = require('./umgebung');

u.Voraussetzungen();
const { Ausgaben } = require('./desktop');
const { Vergleich } = require('./bild');
const { Unterschiede: EntwurfsUnterschiede } = require('./entwurfsvergleich');

const sitzung = u.BrowserUndServer();

// The file a button of the page downloads: {name, daten}.
async function Herunterladen(seite, id) {
  const [download] = await Promise.all([seite.waitForEvent('download', { timeout: 60000 }), seite.locator('#' + id).click()]);
  return { name: download.suggestedFilename(), daten: fs.readFileSync(await download.path()) };
}

// Numbers of the design file the page may not give to the last bit: the minimax optimum (NLopt
// and the C library's double sin, whose WebAssembly build rounds differently from glibc's) and
// the circuit's tolerance shares (double logarithms), each within a relative distance. The
// optimum's extrema lie where the error is flat: their places are fixed only to about 1e-8.
const kNaeherungsweise = [
  [/^optimum\.extrema\[\d+\]\.f$/, 1e-6],
  [/^optimum\./, 1e-8],
  [/^circuit\.tolerance\.shares\[\d+\]\.share$/, 1e-8],
];

// A download against the desktop's file: the design file by kNaeherungsweise, the rest byte for byte.
function Unterschiede(option, soll, ist) {
  const a = soll.toString('utf8'), b = ist.toString('utf8');
  if (a === b) return [];
  if (option === '--json') return EntwurfsUnterschiede(JSON.parse(a), JSON.parse(b), kNaeherungsweise);
  return ['differs at ' + u.ErsterUnterschied(a, b)];
}

// What the desktop proposes: holdeq-n<order>-fmax<f_max to 2 places><ending>.
const Vorschlag = (ordnung, fmax, endung) => `holdeq-n${ordnung}-fmax${fmax}${endung}`;

const kFaelle = [
  { lang: 'de', aktionen: [], ordnung: 1, fmax: '0.50' },
  { lang: 'en', aktionen: ['select:RG_Ordnung:1', 'select:CB_fmax:3', 'click:B_invertieren', 'select:CB_fo:2'], ordnung: 2, fmax: '0.35' },
  { lang: 'de', aktionen: ['select:cb_max:8', 'select:cb_min:0', 'type:CB_fo: 0.2'], ordnung: 1, fmax: '0.50', scale: 2 },
];

for (const f of kFaelle) {
  const name = `${f.lang}${f.scale ? ` scale ${f.scale}` : ''}: ${JSON.stringify(f.aktionen)}`;
  test(`main window exports, ${name}`, { timeout: 240000 }, async () => {
    const soll = Ausgaben(f.aktionen, ['--png', '--svg', '--csv', '--json'], { lang: f.lang, scale: f.scale });
    assert.equal(soll.status, 0, soll.stderr);
    const seite = await sitzung.SeiteOeffnen({ lang: f.lang, scale: f.scale });
    try {
      for (const a of f.aktionen) await seite.evaluate((x) => window.holdeq.act(x), a);
      const wo = `\n  actions: ${JSON.stringify(f.aktionen)}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
      // Every export checked, each difference named.
      const unterschiede = [];
      for (const [id, option, endung] of [['bild_svg', '--svg', '.svg'], ['kurven', '--csv', '.csv'], ['entwurf', '--json', '.json']]) {
        const ist = await Herunterladen(seite, id);
        if (ist.name !== Vorschlag(f.ordnung, f.fmax, endung)) unterschiede.push(`name of #${id}: ${ist.name}`);
        for (const d of Unterschiede(option, soll.dateien[option], ist.daten)) unterschiede.push(`#${id} against ${option}: ${d}`);
      }
      const png = await Herunterladen(seite, 'bild_png');
      if (png.name !== Vorschlag(f.ordnung, f.fmax, '.png')) unterschiede.push(`name of #bild_png: ${png.name}`);
      const fehler = Vergleich(PNG.sync.read(soll.dateien['--png']), PNG.sync.read(png.daten), `export ${name}`);
      if (fehler) unterschiede.push('#bild_png against --png: ' + fehler);
      assert.deepEqual(unterschiede, [], unterschiede.join('\n') + wo);
    } finally {
      await seite.schliessen();
    }
  });
}

test('with "Schaltung" open: the design file with the circuit, the netlist', { timeout: 240000 }, async () => {
  const aktionen = ['select:RG_Ordnung:1', 'select:CB_fmax:2'];
  const soll = Ausgaben(aktionen, ['--json', '--netlist'], { lang: 'de', extra: ['--fs', '48k'] });
  assert.equal(soll.status, 0, soll.stderr);
  const seite = await sitzung.SeiteOeffnen({ lang: 'de' });
  try {
    for (const a of aktionen) await seite.evaluate((x) => window.holdeq.act(x), a);
    await seite.evaluate(() => window.holdeq.schaltung(true));
    const wo = `\n  actions: ${JSON.stringify(aktionen)}, panel open\n  page messages: ${JSON.stringify(seite.meldungen)}`;
    const unterschiede = [];
    for (const [id, option] of [['entwurf', '--json'], ['B_netzliste', '--netlist']]) {
      const ist = await Herunterladen(seite, id);
      for (const d of Unterschiede(option, soll.dateien[option], ist.daten)) unterschiede.push(`#${id} against --fs 48k ${option}: ${d}`);
    }
    assert.deepEqual(unterschiede, [], unterschiede.join('\n') + wo);
  } finally {
    await seite.schliessen();
  }
});
