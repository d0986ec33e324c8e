// The chart canvas against the desktop's --png of the same state, pixel for pixel: at scale 1,
// at the scale of ?scale=S, and at the scale the device pixel ratio gives (snapped down to the
// desktop's steps, at least 1); its CSS size is the backing store over the pixel ratio.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const u = require('./umgebung');

u.Voraussetzungen();
const { Wiedergabe } = require('./desktop');
const { Leinwand, Vergleich } = require('./bild');

const kZustaende = {
  start: [],
  'order 2, narrow range, light': ['select:RG_Ordnung:1', 'select:cb_max:8', 'select:cb_min:0', 'click:B_invertieren'],
  'worst redraw, f_s/4 typed': ['select:RG_Ordnung:1', 'select:CB_fmax:0', 'type:CB_fo: 0.2'],
  'band edge 0.10, axis to f_s': ['select:CB_fmax:8', 'select:CB_fo:0', 'select:cb_max:0'],
};

// lang, the state, ?scale, the device pixel ratio and the engine scale these give.
const kFaelle = [
  ...Object.keys(kZustaende).map((z) => ({ lang: 'de', zustand: z, dpr: 1, massstab: 1 })),
  { lang: 'en', zustand: 'start', dpr: 1, massstab: 1 },
  { lang: 'en', zustand: 'order 2, narrow range, light', dpr: 1, massstab: 1 },
  { lang: 'de', zustand: 'start', dpr: 2, massstab: 2 },
  { lang: 'en', zustand: 'order 2, narrow range, light', dpr: 2, massstab: 2 },
  { lang: 'de', zustand: 'worst redraw, f_s/4 typed', scale: 2, dpr: 1, massstab: 2 },
  { lang: 'de', zustand: 'start', dpr: 1.5, massstab: 1.5 },
  { lang: 'de', zustand: 'start', dpr: 1.3, massstab: 1.25 },
  { lang: 'de', zustand: 'start', dpr: 0.75, massstab: 1 },
  { lang: 'de', zustand: 'start', dpr: 2.2, massstab: 2 },
  { lang: 'de', zustand: 'band edge 0.10, axis to f_s', scale: 3, dpr: 2, massstab: 3 },
];

const sitzung = u.BrowserUndServer();

for (const f of kFaelle) {
  const name = `${f.zustand}, ${f.lang}, dpr ${f.dpr}${f.scale ? `, ?scale=${f.scale}` : ''}`;
  test(name, { timeout: 180000 }, async () => {
    const aktionen = kZustaende[f.zustand];
    const soll = Wiedergabe(aktionen, { lang: f.lang, scale: f.massstab === 1 ? undefined : f.massstab });
    assert.equal(soll.status, 0, soll.stderr);
    const seite = await sitzung.SeiteOeffnen({ lang: f.lang, scale: f.scale, dpr: f.dpr });
    try {
      for (const a of aktionen) await seite.evaluate((x) => window.holdeq.act(x), a);
      const wo = `\n  actions: ${JSON.stringify(aktionen)}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
      assert.equal(await seite.evaluate(() => window.holdeq.massstab()), f.massstab, 'engine scale' + wo);
      const ist = await Leinwand(seite);
      assert.ok(ist, 'no <canvas id="diagramm">' + wo);
      const fehler = Vergleich(soll.png, ist, name);
      assert.ok(!fehler, fehler + wo);
      // CSS pixels: the backing store over the pixel ratio (to the layout's 1/64 px, with room).
      assert.ok(Math.abs(ist.cssWidth - ist.width / ist.dpr) < 0.02, `CSS width ${ist.cssWidth}, backing ${ist.width}, dpr ${ist.dpr}` + wo);
      assert.ok(Math.abs(ist.cssHeight - ist.height / ist.dpr) < 0.02, `CSS height ${ist.cssHeight}, backing ${ist.height}, dpr ${ist.dpr}` + wo);
    } finally {
      await seite.schliessen();
    }
  });
}

// The pixel ratio changes while the page is open (browser zoom, another screen): the chart is
// drawn anew at the new scale, as the desktop draws the same state at that scale, and back.
test('pixel ratio changed while open: 1, 2, 1.5, 1', { timeout: 240000 }, async () => {
  const aktionen = ['select:RG_Ordnung:1', 'click:B_invertieren', 'select:cb_min:3'];
  const seite = await sitzung.SeiteOeffnen({ lang: 'de' });
  try {
    for (const a of aktionen) await seite.evaluate((x) => window.holdeq.act(x), a);
    const cdp = await seite.context().newCDPSession(seite);
    for (const [i, dpr] of [2, 1.5, 1].entries()) {
      // A zoom changes the CSS size of the view too; without that, the emulated ratio alone
      // does not fire the media query's change (as it does on a real screen).
      await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1500 - 50 * i, height: 1100, deviceScaleFactor: dpr, mobile: false });
      const wo = `\n  actions: ${JSON.stringify(aktionen)}, then pixel ratio ${dpr}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
      await seite.waitForFunction((s) => window.holdeq.massstab() === s, dpr, { timeout: 30000 }).catch(() => {});
      assert.equal(await seite.evaluate(() => window.holdeq.massstab()), dpr, 'engine scale' + wo);
      await seite.evaluate(() => window.holdeq.trace());  // answered after the redraw at the new scale
      const soll = Wiedergabe(aktionen, { lang: 'de', scale: dpr === 1 ? undefined : dpr });
      const ist = await Leinwand(seite);
      const fehler = Vergleich(soll.png, ist, `zoom ${dpr}`);
      assert.ok(!fehler, fehler + wo);
      assert.ok(Math.abs(ist.cssWidth - ist.width / dpr) < 0.02, `CSS width ${ist.cssWidth}, backing ${ist.width}, dpr ${dpr}` + wo);
    }
  } finally {
    await seite.schliessen();
  }
});
