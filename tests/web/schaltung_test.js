// The panel "Schaltung" against the desktop's window of the same inputs, pixel for pixel: the
// page's <canvas id="schaltung"> after the actions, the window's picture from the headless
// helper schaltung_bild (tests/app) after F2 and the same choices. Argument --schaltung-bild PATH.
// German only: the helper loads no catalogue (the English texts are the trace tests' to check).
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PNG } = require('pngjs');
const u = require('./umgebung');

const i = process.argv.indexOf('--schaltung-bild');
const kWerkzeug = i > 0 ? process.argv[i + 1] : path.join(u.kWurzel, 'build', 'tests', 'app', 'schaltung_bild');
u.Voraussetzungen({ brauchtHoldeq: false });
if (!fs.existsSync(kWerkzeug)) {
  console.error(`no schaltung_bild at ${kWerkzeug}`);
  process.exit(1);
}
const { Leinwand, Vergleich } = require('./bild');

// The desktop window's picture after F2 and `auswahl` (select:CONTROL:INDEX of either window).
function Fensterbild(auswahl) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-schaltung-'));
  try {
    const datei = path.join(ordner, 'schaltung.png');
    const lauf = spawnSync(kWerkzeug, [datei, ...auswahl], { encoding: 'utf8' });
    assert.equal(lauf.status, 0, `schaltung_bild ${auswahl.join(' ')}: ${lauf.stderr}`);
    return PNG.sync.read(fs.readFileSync(datei));
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

const kFaelle = [
  { lang: 'de', auswahl: [] },
  { lang: 'de', auswahl: ['select:RG_Ordnung:1', 'select:RG_topologie:1', 'select:CB_reihe_r:3', 'select:CB_reihe_c:0'] },
  { lang: 'de', auswahl: ['select:CB_fmax:4', 'select:CB_tol_r:0', 'select:CB_tol_c:4', 'select:CB_pegel:3', 'select:CB_ziel:0'] },
  { lang: 'de', auswahl: ['select:RG_Ordnung:1', 'select:CB_entwurf:1'] },
  { lang: 'de', auswahl: ['select:RG_Ordnung:1', 'select:CB_fmax:3', 'select:CB_entwurf:1', 'select:RG_topologie:1'] },
  { lang: 'de', auswahl: ['select:CB_entwurf:2'] },
  { lang: 'de', auswahl: ['select:RG_Ordnung:1', 'select:CB_fmax:8', 'select:CB_fo:2', 'select:RG_topologie:1'] },
];

const sitzung = u.BrowserUndServer();

for (const f of kFaelle) {
  const name = `${f.lang}: ${f.auswahl.join(' ') || 'start'}`;
  test(name, { timeout: 180000 }, async () => {
    const soll = Fensterbild(f.auswahl);
    const seite = await sitzung.SeiteOeffnen({ lang: f.lang });
    try {
      await seite.evaluate(() => window.holdeq.schaltung(true));
      for (const a of f.auswahl) await seite.evaluate((x) => window.holdeq.act(x), a);
      await seite.evaluate(() => window.holdeq.trace());  // answered after every drawn action
      const ist = await Leinwand(seite, 'schaltung');
      assert.ok(ist, 'no <canvas id="schaltung">');
      const wo = `\n  actions: ${JSON.stringify(f.auswahl)}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
      const fehler = Vergleich(soll, ist, `panel ${name}`);
      assert.ok(!fehler, fehler + wo);
    } finally {
      await seite.schliessen();
    }
  });
}
