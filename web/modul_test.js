// The page's module under node against the desktop's headless replay: for each row of actions
// the trace and the report byte for byte, the refusals word for word, and the picture and curve
// exports. Needs the site (HOLDEQ_WEB_SITE, default build-web/site) and the desktop program
// (HOLDEQ_PROGRAMM, default build/holdeq); skipped without them.
// Run: node --no-experimental-fetch --test web/modul_test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const wurzel = path.join(__dirname, '..');
const site = path.resolve(process.env.HOLDEQ_WEB_SITE || path.join(wurzel, 'build-web', 'site'));
const programm = process.env.HOLDEQ_PROGRAMM || path.join(wurzel, 'build', 'holdeq');
const fehlt = !fs.existsSync(path.join(site, 'holdeq.js')) ? `no module in ${site}`
  : !fs.existsSync(programm) ? `no desktop program ${programm}` : false;

// A fresh module per run: one program from start-up, as a page has.
async function modul(sprache, massstab) {
  const HoldeqModul = require(path.join(site, 'holdeq.js'));
  const m = await HoldeqModul();
  const f = (name, rueck, args) => m.cwrap(name, rueck, args);
  const h = {
    aktion: f('holdeq_aktion', 'number', ['string']),
    text: f('holdeq_text', 'string', []),
    trace: f('holdeq_trace', 'string', []),
    bericht: f('holdeq_bericht', 'string', []),
    export: f('holdeq_export', 'number', ['string']),
    daten: () => Buffer.from(m.HEAPU8.slice(f('holdeq_daten', 'number', [])(), f('holdeq_daten', 'number', [])() + f('holdeq_laenge', 'number', [])())),
  };
  assert.strictEqual(f('holdeq_start', 'number', ['string', 'number'])(sprache, massstab), 0);
  return h;
}

function desktop(args) {
  return spawnSync(programm, ['--headless', ...args], { encoding: 'utf8' });
}

// Action sequences: the start state, every control, typing with completion, both languages and
// a scale other than 1.
const faelle = [
  { name: 'start', sprache: 'de', massstab: 1, aktionen: [] },
  { name: 'every control', sprache: 'de', massstab: 1,
    aktionen: ['select:CB_fmax:3', 'select:RG_Ordnung:1', 'select:cb_max:8', 'select:cb_min:0', 'select:CB_fo:2', 'click:B_invertieren'] },
  { name: 'typing completes', sprache: 'en', massstab: 1, aktionen: ['type:CB_fo: 0.2', 'select:RG_Ordnung:1'] },
  { name: 'scale 2, English', sprache: 'en', massstab: 2, aktionen: ['select:CB_fmax:1', 'click:B_invertieren'] },
  { name: 'after Beenden nothing runs', sprache: 'de', massstab: 1.5, aktionen: ['select:CB_fmax:2', 'click:Button1', 'select:RG_Ordnung:1'] },
];

for (const fall of faelle) {
  test(`trace and report: ${fall.name}`, { skip: fehlt }, async () => {
    const h = await modul(fall.sprache, fall.massstab);
    for (const a of fall.aktionen) assert.strictEqual(h.aktion(a), 0, h.text());
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-modul-'));
    const spur = path.join(ordner, 'spur');
    const d = desktop([...fall.aktionen, '--lang', fall.sprache, '--scale', String(fall.massstab), '--trace', spur, '--report']);
    assert.strictEqual(h.trace(), fs.readFileSync(spur, 'utf8'));
    assert.strictEqual(h.bericht(), d.stdout);
    fs.rmSync(ordner, { recursive: true });
  });
}

// Refused actions: the desktop's line on stderr, the module's refusal, the same words.
const abweisungen = ['select:CB_fmax:99', 'select:CB_fmax:x', 'select:foo:1', 'click:Button2', 'type:cb_max:3', 'bogus', '', 'select:CB_fo:'];
test('refusals are the command line\'s lines', { skip: fehlt }, async () => {
  for (const sprache of ['de', 'en']) {
    const h = await modul(sprache, 1);
    for (const a of abweisungen) {
      assert.strictEqual(h.aktion(a), 2, a);
      assert.strictEqual(h.text(), desktop(['--lang', sprache, a]).stderr.trimEnd(), a);
    }
  }
});

test('picture and curves as the desktop writes them', { skip: fehlt }, async () => {
  const aktionen = ['select:RG_Ordnung:1', 'click:B_invertieren'];
  const h = await modul('de', 1);
  for (const a of aktionen) h.aktion(a);
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-modul-'));
  execFileSync(programm, ['--headless', ...aktionen, '--svg', path.join(ordner, 'b.svg'), '--csv', path.join(ordner, 'k.csv')]);
  for (const [art, datei, name] of [['svg', 'b.svg', 'holdeq-n2-fmax0.50.svg'], ['csv', 'k.csv', 'holdeq-n2-fmax0.50.csv']]) {
    assert.strictEqual(h.export(art), 0, art);
    assert.strictEqual(h.text(), name);
    assert.ok(h.daten().equals(fs.readFileSync(path.join(ordner, datei))), art);
  }
  fs.rmSync(ordner, { recursive: true });
});
