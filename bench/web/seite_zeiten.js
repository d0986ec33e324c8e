// Timing of the web page in Debian's Chromium, headless: start-up to the first drawn chart, the
// worst redraw (order 2, band edge 0.5, after a redraw with the axis at f_s/4: the band step
// 0.00025, as bench/redraw_neuzeichnen.cpp) on a fresh page each round so its design is new, the
// same redraw once its design was run, and the bytes a start-up downloads. Prints; asserts nothing.
//   node bench/web/seite_zeiten.js build-web/site [ROUNDS]
'use strict';
const fs = require('fs');
const path = require('path');

const kTests = path.join(__dirname, '..', '..', 'tests', 'web');
if (!fs.existsSync(path.join(kTests, 'node_modules', 'playwright-core'))) {
  console.error(`no node_modules in ${kTests}: run npm ci there`);
  process.exit(2);
}
const { BrowserStarten, Adresse } = require(path.join(kTests, 'umgebung'));
const { Starten } = require(path.join(kTests, 'server'));

const [site, runden = '10'] = process.argv.slice(2);
if (!site || !fs.existsSync(path.join(site, 'index.html')) || !(Number(runden) >= 1)) {
  console.error('usage: node bench/web/seite_zeiten.js SITE [ROUNDS]   (SITE holds index.html)');
  process.exit(2);
}

// Where the page sets window.holdeq, its ready promise is watched from the first moment on.
const kBeobachter = () => {
  let wert;
  Object.defineProperty(window, 'holdeq', {
    configurable: true,
    get: () => wert,
    set: (w) => {
      wert = w;
      if (w && w.ready) w.ready.then(() => (window.__bereitMs ??= performance.now()));
    },
  });
};

const Median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const Ms = (x) => `${x.toFixed(1)} ms`;

// The time of one act() in the page, from the call to its redraw drawn.
function Dauer(seite, aktion) {
  return seite.evaluate(async (a) => {
    const t = performance.now();
    await window.holdeq.act(a);
    return performance.now() - t;
  }, aktion);
}

(async () => {
  const server = await Starten(site);
  const browser = await BrowserStarten();
  const start = [], vorbereitung = [], schlimmste = [], gemerkt = [];
  let bytes = null;
  try {
    for (let r = 0; r < Number(runden); ++r) {
      const kontext = await browser.newContext({ viewport: { width: 1600, height: 1200 }, locale: 'de-DE' });
      const seite = await kontext.newPage();
      await seite.addInitScript(kBeobachter);
      const vorher = server.bytes();
      await seite.goto(Adresse(server.url, { lang: 'de' }));
      await seite.waitForFunction(() => window.holdeq && window.holdeq.ready, null, { timeout: 60000 });
      const bereit = await seite.evaluate(async () => {
        await window.holdeq.ready;
        return window.__bereitMs ?? performance.now();
      });
      start.push(bereit);
      await seite.waitForLoadState('networkidle');
      bytes ??= server.bytes() - vorher;
      vorbereitung.push((await Dauer(seite, 'select:RG_Ordnung:1')) + (await Dauer(seite, 'select:CB_fo:2')));
      schlimmste.push(await Dauer(seite, 'select:CB_fmax:0'));
      gemerkt.push(await Dauer(seite, 'select:CB_fmax:0'));
      await kontext.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const zeile = (name, xs) => console.log(`${name.padEnd(52)} median ${Ms(Median(xs)).padStart(10)}   max ${Ms(Math.max(...xs)).padStart(10)}`);
  console.log(`holdeq web page, ${runden} rounds, Chromium headless (${site})`);
  zeile('start-up to the first drawn chart', start);
  zeile('order 2, then axis f_s/4 (two redraws together)', vorbereitung);
  zeile('worst redraw (order 2, f_max 0.5, df 0.00025), new', schlimmste);
  zeile('the same redraw, its design run before', gemerkt);
  console.log(`${'downloaded at start-up'.padEnd(52)} ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB)`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
