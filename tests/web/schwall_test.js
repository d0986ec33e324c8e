// Rapid input: 50 inputs sent without waiting for their redraws, through act() and through the
// page's own controls with keyboard and mouse. Once idle, the chart equals the desktop's picture
// of the final state, the report its report, and (where the page lists what reached the canvas)
// no older redraw was drawn after a newer one. While a slow design runs, the page takes input.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const u = require('./umgebung');

u.Voraussetzungen();
const { Wiedergabe } = require('./desktop');
const { Leinwand, Vergleich } = require('./bild');
const { kEintraege, Zufall, ZufallsAktion } = require('./faelle');

const sitzung = u.BrowserUndServer();

// The final picture and report against the desktop's run of the same actions, and the order of
// drawn redraws where the page tells it (holdeq.gezeichnet(): REDRAW numbers in drawing order).
async function EndstandPruefen(seite, aktionen, lang, name) {
  const soll = Wiedergabe(aktionen, { lang });
  assert.equal(soll.status, 0, soll.stderr);
  const wo = `\n  actions: ${JSON.stringify(aktionen)}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
  const reihe = await seite.evaluate(() => (typeof window.holdeq.gezeichnet === 'function' ? window.holdeq.gezeichnet() : null));
  if (reihe) {
    for (let i = 1; i < reihe.length; ++i)
      assert.ok(reihe[i] > reihe[i - 1], `redraw ${reihe[i]} drawn after ${reihe[i - 1]}: ${JSON.stringify(reihe)}` + wo);
  } else {
    console.log('# the page does not list its drawn redraws (holdeq.gezeichnet): order not checked');
  }
  const fehler = Vergleich(soll.png, await Leinwand(seite), name);
  assert.ok(!fehler, 'final picture: ' + fehler + wo);
  const report = await seite.evaluate(() => window.holdeq.report());
  assert.ok(report === soll.report, 'final report differs at ' + u.ErsterUnterschied(soll.report, report) + wo);
  // Where the page lists the actions its engine ran (holdeq.ausgefuehrt(): a replaced input left
  // out), its trace is the desktop's for those, and they end in the same state.
  const gelaufen = await seite.evaluate(() => (typeof window.holdeq.ausgefuehrt === 'function' ? window.holdeq.ausgefuehrt() : null));
  if (gelaufen) {
    const davon = Wiedergabe(gelaufen, { lang });
    const spur = await seite.evaluate(() => window.holdeq.trace());
    const wie = `\n  actions run: ${JSON.stringify(gelaufen)}` + wo;
    assert.ok(spur === davon.trace, 'trace differs from the desktop\'s of the actions run at ' + u.ErsterUnterschied(davon.trace, spur) + wie);
    assert.ok(davon.report === soll.report, 'the actions run end elsewhere: ' + u.ErsterUnterschied(soll.report, davon.report) + wie);
  }
}

// 50 act() calls in one go, none awaited before the next; then all of them awaited.
async function Schwall(seite, aktionen) {
  return seite.evaluate(async (liste) => {
    const zusagen = liste.map((a) => window.holdeq.act(a));
    const ergebnisse = await Promise.allSettled(zusagen);
    return ergebnisse.filter((e) => e.status === 'rejected').map((e) => String(e.reason?.message ?? e.reason));
  }, aktionen);
}

const kSchwaelle = [
  { name: 'random', aktionen: (() => { const z = Zufall(50); return Array.from({ length: 50 }, () => ZufallsAktion(z)); })() },
  // The band grid of a redraw comes from the previous redraw's axis: a burst that ends by
  // changing the axis and then the design shows whether a skipped redraw still set the grid.
  {
    name: 'axis changed just before the last design',
    aktionen: (() => {
      const z = Zufall(51);
      const a = Array.from({ length: 46 }, () => ZufallsAktion(z));
      return [...a, 'select:CB_fo:0', 'select:RG_Ordnung:1', 'select:CB_fo:2', 'select:CB_fmax:2'];
    })(),
  },
  { name: 'order toggled 50 times', aktionen: Array.from({ length: 50 }, (_, i) => `select:RG_Ordnung:${(i + 1) % 2}`) },
];

for (const lang of ['de', 'en']) {
  for (const s of kSchwaelle) {
    test(`act() burst: ${s.name}, ${lang}`, { timeout: 300000 }, async () => {
      const seite = await sitzung.SeiteOeffnen({ lang });
      try {
        const abgewiesen = await Schwall(seite, s.aktionen);
        assert.deepEqual(abgewiesen, [], 'actions refused in a burst');
        await EndstandPruefen(seite, s.aktionen, lang, `burst ${s.name} ${lang}`);
      } finally {
        await seite.schliessen();
      }
    });
  }
}

// Keyboard and mouse on the page's controls, 50 inputs, each followed by the next at once. Each
// input is also written as the replay's action (a list box moves one item, stopping at its ends).
test('keyboard and mouse burst on the real controls', { timeout: 300000 }, async () => {
  const seite = await sitzung.SeiteOeffnen({ lang: 'de' });
  try {
    const index = { CB_fmax: 0, cb_max: 1, cb_min: 7, RG_Ordnung: 0 };
    const aktionen = [];
    const z = Zufall(52);
    for (let i = 0; i < 50; ++i) {
      const r = z();
      if (r < 0.15) {
        await seite.locator('#B_invertieren').click({ noWaitAfter: true });
        aktionen.push('click:B_invertieren');
        continue;
      }
      if (r < 0.3) {
        const neu = 1 - index.RG_Ordnung;
        await seite.locator(`#RG_Ordnung input[type=radio] >> nth=${index.RG_Ordnung}`).focus();
        await seite.keyboard.press(neu ? 'ArrowDown' : 'ArrowUp');
        index.RG_Ordnung = neu;
        aktionen.push(`select:RG_Ordnung:${neu}`);
        continue;
      }
      const name = ['CB_fmax', 'cb_max', 'cb_min'][Math.floor(z() * 3)];
      const runter = z() < 0.6;
      await seite.locator('#' + name).focus();
      await seite.keyboard.press(runter ? 'ArrowDown' : 'ArrowUp');
      const neu = Math.min(kEintraege[name] - 1, Math.max(0, index[name] + (runter ? 1 : -1)));
      if (neu !== index[name]) aktionen.push(`select:${name}:${neu}`);
      index[name] = neu;
    }
    // What the page shows for each control matches the model of the inputs.
    const gezeigt = await seite.evaluate(() => ({
      CB_fmax: document.getElementById('CB_fmax').selectedIndex,
      cb_max: document.getElementById('cb_max').selectedIndex,
      cb_min: document.getElementById('cb_min').selectedIndex,
    }));
    assert.deepEqual(gezeigt, { CB_fmax: index.CB_fmax, cb_max: index.cb_max, cb_min: index.cb_min });
    // One more action through act(), after all the inputs: once it is drawn the page is idle.
    aktionen.push('select:CB_fo:2');
    await seite.evaluate(() => window.holdeq.act('select:CB_fo:2'));
    await EndstandPruefen(seite, aktionen, 'de', 'keyboard burst');
  } finally {
    await seite.schliessen();
  }
});

// A slow design (order 2, band edge 0.5, axis to f_s/4, on a fresh page) does not hold up the page:
// a timer set after it starts fires before it is drawn, and a click on "Invertieren" meanwhile is
// taken and drawn after it.
test('the page takes input while a slow design runs', { timeout: 300000 }, async () => {
  const seite = await sitzung.SeiteOeffnen({ lang: 'de' });
  try {
    await seite.evaluate(() => window.holdeq.act('select:CB_fo:2'));
    const zuerst = await seite.evaluate(() => {
      window.langsam = window.holdeq.act('select:RG_Ordnung:1');
      return Promise.race([window.langsam.then(() => 'design drawn'), new Promise((r) => setTimeout(() => r('timer'), 0))]);
    });
    assert.equal(zuerst, 'timer', 'the design held up the page');
    await seite.locator('#B_invertieren').click({ noWaitAfter: true });
    await seite.evaluate(() => window.langsam);
    await seite.evaluate(() => window.holdeq.act('select:CB_fmax:0'));
    await EndstandPruefen(seite, ['select:CB_fo:2', 'select:RG_Ordnung:1', 'click:B_invertieren', 'select:CB_fmax:0'], 'de', 'slow design');
  } finally {
    await seite.schliessen();
  }
});

// Inputs that wait behind a running one, each sent without waiting: what each caller learns and
// where the page ends, against the same actions awaited one by one. A refused action changes
// nothing and is refused; the one before it on the same control still counts.
const kWarteschlange = [
  { name: 'a good choice, then a malformed one on the same control',
    aktionen: ['click:B_invertieren', 'select:CB_fmax:2', 'select:CB_fmax:99'], abgewiesen: [2] },
  { name: 'a malformed choice, then a good one on the same control',
    aktionen: ['click:B_invertieren', 'select:CB_fmax', 'select:CB_fmax:3'], abgewiesen: [1] },
  { name: 'a good choice, a malformed one, a click',
    aktionen: ['click:B_invertieren', 'select:RG_Ordnung:1', 'select:RG_Ordnung:-1', 'click:B_invertieren'], abgewiesen: [2] },
  // The panel's fields take the whole typed text (type:E_fs:T replaces the field's text), so two
  // texts typed in a row are the second one, not the two joined.
  { name: 'f_s typed twice', aktionen: ['click:B_invertieren', 'type:E_fs:44', 'type:E_fs:96'], abgewiesen: [], panel: true },
  { name: 'GBW typed twice', aktionen: ['click:B_invertieren', 'type:E_gbw:5', 'type:E_gbw:20'], abgewiesen: [], panel: true },
  // Typed characters of the axis box do join: typing " 0." then "2" is typing " 0.2".
  { name: 'axis box typed in two parts', aktionen: ['click:B_invertieren', 'type:CB_fo: 0.', 'type:CB_fo:2'], abgewiesen: [] },
];

for (const f of kWarteschlange) {
  test(`waiting inputs: ${f.name}`, { timeout: 300000 }, async () => {
    const schnell = await sitzung.SeiteOeffnen({ lang: 'de' });
    const einzeln = await sitzung.SeiteOeffnen({ lang: 'de' });
    try {
      if (f.panel) for (const s of [schnell, einzeln]) await s.evaluate(() => window.holdeq.schaltung(true));
      const ergebnisse = await schnell.evaluate(async (liste) => {
        const zusagen = liste.map((a) => window.holdeq.act(a));
        return (await Promise.allSettled(zusagen)).map((e) => (e.status === 'fulfilled' ? null : String(e.reason?.message ?? e.reason)));
      }, f.aktionen);
      const gueltig = f.aktionen.filter((_, i) => !f.abgewiesen.includes(i));
      for (const a of gueltig) await einzeln.evaluate((x) => window.holdeq.act(x), a);
      const wo = `\n  actions sent at once: ${JSON.stringify(f.aktionen)}\n  answers: ${JSON.stringify(ergebnisse)}` +
        `\n  page messages: ${JSON.stringify([...schnell.meldungen, ...einzeln.meldungen])}`;
      ergebnisse.forEach((e, i) =>
        assert.equal(e !== null, f.abgewiesen.includes(i), `${JSON.stringify(f.aktionen[i])} ${e === null ? 'taken' : 'refused: ' + e}` + wo));
      const [r1, r2] = [await schnell.evaluate(() => window.holdeq.report()), await einzeln.evaluate(() => window.holdeq.report())];
      assert.ok(r1 === r2, 'report differs from the actions awaited one by one at ' + u.ErsterUnterschied(r2, r1) + wo);
      const haupt = gueltig.filter((a) => !/^type:E_/.test(a));
      assert.ok(r2 === Wiedergabe(haupt, { lang: 'de' }).report, 'the actions awaited one by one end elsewhere than the desktop' + wo);
      for (const id of f.panel ? ['diagramm', 'schaltung'] : ['diagramm']) {
        const fehler = Vergleich(await Leinwand(einzeln, id), await Leinwand(schnell, id), `queue ${f.name} ${id}`);
        assert.ok(!fehler, `#${id}, sent at once (page) against awaited one by one (desktop column): ${fehler}` + wo);
      }
    } finally {
      await schnell.schliessen();
      await einzeln.schliessen();
    }
  });
}
