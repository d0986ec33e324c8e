// The page against the desktop, action sequence by action sequence: the drawing-call trace since
// start-up and the report of the final state equal `holdeq --headless ACTIONS --trace F --report`
// byte for byte, in German and in English; a malformed action is refused with the desktop's line.
'use strict';
const { test, describe } = require('node:test');
const assert = require('node:assert/strict');
const u = require('./umgebung');

u.Voraussetzungen();
const { Wiedergabe, Abweisung } = require('./desktop');
const { kFaelle, kFaelleMassstab, kAbweisungen, Zufallsfolgen } = require('./faelle');

const kFolgen = [...kFaelle, ...Zufallsfolgen(20261218, 6, 14), ...Zufallsfolgen(7, 1, 40), ...kFaelleMassstab];

const sitzung = u.BrowserUndServer();

// Runs the actions through holdeq.act, each awaited, in a fresh page.
async function Abspielen(seite, aktionen) {
  for (const a of aktionen) await seite.evaluate((x) => window.holdeq.act(x), a);
  return seite.evaluate(async () => ({
    trace: await window.holdeq.trace(),
    report: await window.holdeq.report(),
    fehler: await window.holdeq.fehler(),
    massstab: window.holdeq.massstab(),
  }));
}

function Beschreibung(fall, lang) {
  const s = fall.scale !== undefined ? ` --scale ${fall.scale}` : '';
  return `holdeq --headless --lang ${lang} ${fall.aktionen.map((a) => JSON.stringify(a)).join(' ')}${s}`;
}

for (const lang of ['de', 'en']) {
  describe(`trace and report, ${lang}`, () => {
    for (const fall of kFolgen) {
      test(fall.name, { timeout: 180000 }, async () => {
        const soll = Wiedergabe(fall.aktionen, { lang, scale: fall.scale });
        assert.ok(soll.status === 0 || soll.status === 3, `desktop status ${soll.status}: ${soll.stderr}`);
        const seite = await sitzung.SeiteOeffnen({ lang, scale: fall.scale });
        try {
          const ist = await Abspielen(seite, fall.aktionen);
          const wo = `\n  actions: ${Beschreibung(fall, lang)}\n  page messages: ${JSON.stringify(seite.meldungen)}`;
          assert.equal(ist.massstab, fall.scale ?? 1, 'engine scale' + wo);
          assert.ok(ist.trace === soll.trace, 'trace differs at ' + u.ErsterUnterschied(soll.trace, ist.trace) + wo);
          assert.ok(ist.report === soll.report, 'report differs at ' + u.ErsterUnterschied(soll.report, ist.report) + wo);
          // An error box on the page exactly where the desktop's run reported an error.
          assert.equal(ist.fehler.length > 0, soll.status === 3, `error boxes ${JSON.stringify(ist.fehler)}` + wo);
        } finally {
          await seite.schliessen();
        }
      });
    }

    // Without ?lang the browser's language decides, as the desktop's locale does: en… English, else German.
    for (const locale of lang === 'en' ? ['en-GB', 'en'] : ['de-AT', 'fr-FR']) {
      test(`language from the browser: ${locale}`, { timeout: 180000 }, async () => {
        const aktionen = ['select:RG_Ordnung:1', 'click:B_invertieren'];
        const soll = Wiedergabe(aktionen, { lang });
        const seite = await sitzung.SeiteOeffnen({ lang: null, locale });
        try {
          const ist = await Abspielen(seite, aktionen);
          assert.ok(ist.trace === soll.trace, `trace (--lang ${lang}) differs at ` + u.ErsterUnterschied(soll.trace, ist.trace));
        } finally {
          await seite.schliessen();
        }
      });
    }

    test('malformed actions are refused with the desktop line and change nothing', { timeout: 180000 }, async () => {
      const start = Wiedergabe([], { lang });
      const seite = await sitzung.SeiteOeffnen({ lang });
      try {
        for (const aktion of kAbweisungen) {
          const zeile = Abweisung(aktion, { lang });
          assert.ok(zeile, `the desktop takes ${JSON.stringify(aktion)}`);
          const meldung = await seite.evaluate(
            (x) => window.holdeq.act(x).then(() => null, (e) => (e instanceof Error ? e.message : `not an Error: ${e}`)),
            aktion,
          );
          assert.notEqual(meldung, null, `the page takes ${JSON.stringify(aktion)}`);
          // The program name in front of the desktop's line is the program's, not the refusal's.
          assert.ok(
            meldung === zeile || meldung === zeile.replace(/^holdeq: /, ''),
            `refusal of ${JSON.stringify(aktion)}:\n  desktop: ${zeile}\n  page:    ${meldung}`,
          );
        }
        const trace = await seite.evaluate(() => window.holdeq.trace());
        assert.ok(trace === start.trace, 'trace after refusals differs at ' + u.ErsterUnterschied(start.trace, trace));
      } finally {
        await seite.schliessen();
      }
    });
  });
}
