// The page's job queue: one job at a time, in order; which waiting jobs a newer one replaces or
// joins. Run: node --test web/
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { HoldeqWarteschlange } = require('./warteschlange.js');

// A queue whose worker only records what it is sent; `antworten()` answers the running job.
// Valid here: an index below 9 on a list, typing into CB_fo or a field, a click.
const gueltig = (t) => /^(select:\w+:[0-8]|type:(CB_fo|E_fs):.*|click:\w+)$/.test(t);

function schlange() {
  const gesendet = [];
  const s = new HoldeqWarteschlange((a) => gesendet.push(a), gueltig);
  const antworten = (antwort = {}) => s.erledigt(s.laufend.nr, antwort);
  return { s, gesendet, antworten };
}

const tick = () => new Promise((r) => setImmediate(r));

test('one job at a time, in order', async () => {
  const { s, gesendet, antworten } = schlange();
  const fertig = [];
  s.auftrag({ art: 'start' }).then(() => fertig.push('start'));
  s.auftrag({ art: 'aktion', text: 'click:B_invertieren' }).then(() => fertig.push('klick'));
  assert.deepStrictEqual(gesendet.map((a) => a.art), ['start']);
  antworten();
  assert.deepStrictEqual(gesendet.map((a) => a.text || a.art), ['start', 'click:B_invertieren']);
  antworten();
  await tick();
  assert.deepStrictEqual(fertig, ['start', 'klick']);
  assert.strictEqual(s.anzahl(), 0);
});

// Each row: the actions queued behind a running job, and what the worker is sent after it.
const faelle = [
  ['a newer choice replaces the waiting one', ['select:CB_fmax:1', 'select:CB_fmax:3'], ['select:CB_fmax:3']],
  ['choices on other controls stay', ['select:CB_fmax:1', 'select:cb_max:2', 'select:CB_fmax:3'],
    ['select:cb_max:2', 'select:CB_fmax:3']],
  ['the frequency axis is never dropped', ['select:CB_fo:0', 'select:CB_fo:2'], ['select:CB_fo:0', 'select:CB_fo:2']],
  ['typed characters are joined', ['type:CB_fo:0', 'type:CB_fo:.', 'type:CB_fo:2'], ['type:CB_fo:0.2']],
  ['typing between two choices keeps both', ['select:CB_fo:1', 'type:CB_fo:0', 'select:CB_fo:2'],
    ['select:CB_fo:1', 'type:CB_fo:0', 'select:CB_fo:2']],
  ['a newer text for a field replaces the waiting one', ['type:E_fs:44', 'type:E_fs:96'], ['type:E_fs:96']],
  ['a refused choice replaces nothing', ['select:CB_fmax:2', 'select:CB_fmax:99'], ['select:CB_fmax:2', 'select:CB_fmax:99']],
  ['nothing replaces a refused choice', ['select:CB_fmax:99', 'select:CB_fmax:3'], ['select:CB_fmax:99', 'select:CB_fmax:3']],
  ['the empty action is sent as it is', ['', ''], ['', '']],
  ['clicks are never joined', ['click:B_invertieren', 'click:B_invertieren'], ['click:B_invertieren', 'click:B_invertieren']],
  ['a click on the control between keeps the older choice', ['select:RG_Ordnung:1', 'click:RG_Ordnung', 'select:RG_Ordnung:0'],
    ['select:RG_Ordnung:1', 'click:RG_Ordnung', 'select:RG_Ordnung:0']],
];

for (const [name, aktionen, erwartet] of faelle) {
  test(name, async () => {
    const { s, gesendet, antworten } = schlange();
    s.auftrag({ art: 'start' });
    const versprechen = aktionen.map((text) => s.auftrag({ art: 'aktion', text }).catch(() => 'abgewiesen'));
    antworten();
    while (s.laufend) antworten(gueltig(s.laufend.text) ? {} : { fehler: 'abgewiesen' });
    assert.deepStrictEqual(gesendet.slice(1).map((a) => a.text), erwartet);
    // Every caller learns of it, also those whose job was replaced or joined; only a refused
    // action's caller is refused.
    const ergebnisse = await Promise.all(versprechen);
    assert.deepStrictEqual(ergebnisse.map((e) => e === 'abgewiesen'), aktionen.map((t) => !gueltig(t)));
  });
}

test('a refusal rejects its callers with the text, and the queue goes on', async () => {
  const { s, gesendet, antworten } = schlange();
  const falsch = s.auftrag({ art: 'aktion', text: 'select:CB_fmax:99' });
  const danach = s.auftrag({ art: 'aktion', text: 'select:CB_fmax:1' });
  antworten({ fehler: 'holdeq: Index außerhalb' });
  await assert.rejects(falsch, { message: 'holdeq: Index außerhalb' });
  antworten();
  await danach;
  assert.strictEqual(gesendet.length, 2);
});

test('the drawing runs before the callers learn of the answer', async () => {
  const { s } = schlange();
  const folge = [];
  const p = s.auftrag({ art: 'aktion', text: 'click:B_invertieren' }).then(() => folge.push('versprechen'));
  s.erledigt(s.laufend.nr, {}, () => folge.push('gezeichnet'));
  await p;
  assert.deepStrictEqual(folge, ['gezeichnet', 'versprechen']);
});

test('an answer to another job than the running one is ignored', () => {
  const { s, antworten } = schlange();
  s.auftrag({ art: 'start' });
  s.erledigt(s.laufend.nr + 5, {});
  assert.ok(s.laufend);
  antworten();
  assert.strictEqual(s.laufend, null);
});
