// The page's controls as a user meets them: every control of the main window and of the panel
// "Schaltung" is a real HTML control with the desktop's label and items (German and English),
// reached by Tab; and working them by keyboard draws what the same actions through act() draw,
// which is what the desktop's replay draws.
'use strict';
const { test, describe } = require('node:test');
const assert = require('node:assert/strict');
const u = require('./umgebung');

u.Voraussetzungen();
const { Wiedergabe } = require('./desktop');
const { Text } = require('./katalog');

// The main window's controls: id, role, the desktop's label (none for the three boxes at the
// chart's axes), items and the start item.
const kHauptfenster = [
  { id: 'CB_fmax', rolle: 'combobox', label: 'im Nutzband :  0 <= f max / f s <=',
    items: ['  0.50', '  0.45', '  0.40', '  0.35', '  0.30', '  0.25', '  0.20', '  0.15', '  0.10'], start: 0 },
  { id: 'Button1', rolle: 'button', label: 'Beenden' },
  { id: 'RG_Ordnung', rolle: 'group', label: '   Entzerrer-Ordnung   ', items: [' n = 1', ' n = 2'], start: 0, radios: true },
  { id: 'B_invertieren', rolle: 'button', label: 'Invertieren' },
  { id: 'cb_max', rolle: 'combobox', items: [' 2.500', ' 2.000', ' 1.800', ' 1.600', ' 1.400', ' 1.200', ' 1.100', ' 1.050', ' 1.010'], start: 1 },
  { id: 'cb_min', rolle: 'combobox', items: [' 0.990', ' 0.950', ' 0.900', ' 0.800', ' 0.600', ' 0.400', ' 0.200', ' 0.000'], start: 7 },
  { id: 'CB_fo', rolle: 'combobox', items: [' 1.000', ' 0.500', ' 0.250'], start: 1, editierbar: true },
];

const kEinheiten = ['Hz', 'kHz', 'MHz'];
const kSchaltung = [
  { id: 'E_fs', rolle: 'textbox', label: 'f_s', wert: '48' },
  { id: 'CB_einheit', rolle: 'combobox', items: kEinheiten, start: 1 },
  { id: 'CB_reihe_r', rolle: 'combobox', label: 'Reihe R', items: ['E12', 'E24', 'E48', 'E96', 'exakt'], start: 1 },
  { id: 'CB_reihe_c', rolle: 'combobox', label: 'Reihe C', items: ['E12', 'E24', 'E48', 'E96', 'exakt'], start: 1 },
  { id: 'CB_tol_r', rolle: 'combobox', label: 'Toleranz R ±', items: ['0.1 %', '0.5 %', '1 %', '2 %', '5 %'], start: 2 },
  { id: 'CB_tol_c', rolle: 'combobox', label: 'Toleranz C ±', items: ['1 %', '2 %', '5 %', '10 %', '20 %'], start: 2 },
  { id: 'CB_pegel', rolle: 'combobox', label: 'R-Niveau', start: 0,
    items: ['automatisch', '1 kΩ', '2.2 kΩ', '4.7 kΩ', '10 kΩ', '22 kΩ', '47 kΩ', '100 kΩ'], uebersetzt: [0] },
  { id: 'E_nutzband', rolle: 'textbox', label: 'Nutzband bis', wert: '' },
  { id: 'CB_nutzband_einheit', rolle: 'combobox', items: kEinheiten, start: 1 },
  { id: 'E_gbw', rolle: 'textbox', label: 'GBW', wert: '' },
  { id: 'CB_gbw_einheit', rolle: 'combobox', items: ['kHz', 'MHz', 'GHz'], start: 1 },
  { id: 'CB_vorverzerrung', rolle: 'combobox', items: ['für GBW vorverzerrt', 'nicht vorverzerrt'], start: 0, uebersetzt: [0, 1] },
  { id: 'CB_ziel', rolle: 'combobox', label: 'Ziel 95 % ≤', items: ['0.01 dB', '0.02 dB', '0.05 dB', '0.1 dB', '0.2 dB', '0.5 dB'], start: 2 },
  { id: 'CB_entwurf', rolle: 'combobox', label: 'Entwurf', start: 0, uebersetzt: [0, 1, 2],
    items: ['Hauptfenster', 'Minimax-Optimum', 'ohne Verstärkerstufe (K = 1)'] },
  { id: 'RG_topologie', rolle: 'group', label: ' Topologie (Ordnung 2) ', items: ['Sallen-Key', 'MFB (invertierend)'],
    start: 0, radios: true, uebersetzt: [1] },
  { id: 'B_netzliste', rolle: 'button', label: 'Netzliste speichern …' },
  { id: 'B_stueckliste', rolle: 'button', label: 'Stückliste kopieren' },
];

// Accessible names and HTML option texts collapse white space; the desktop's texts keep it.
const Glatt = (s) => s.replace(/\s+/g, ' ').trim();
const Muster = (s) => new RegExp('^\\s*' + Glatt(s).replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/ /g, '\\s+') + '\\s*$');

const sitzung = u.BrowserUndServer();

// What the page has for a control: tag, items (option or radio label texts), the chosen one, value.
function Beschaffenheit(seite, id) {
  return seite.evaluate((id) => {
    const e = document.getElementById(id);
    if (!e) return null;
    const radios = [...e.querySelectorAll('input[type=radio]')];
    const liste = e.list || null;
    return {
      tag: e.tagName.toLowerCase(),
      typ: e.type || '',
      items: e.tagName === 'SELECT' ? [...e.options].map((o) => o.text)
        : radios.length ? radios.map((r) => (r.labels && r.labels[0] ? r.labels[0].textContent : r.value))
        : liste ? [...liste.options].map((o) => o.value || o.text) : null,
      gewaehlt: e.tagName === 'SELECT' ? e.selectedIndex : radios.length ? radios.findIndex((r) => r.checked) : null,
      wert: e.tagName === 'INPUT' ? e.value : null,
      deaktiviert: !!e.disabled,
    };
  }, id);
}

// The ids of the controls matched by role and accessible name.
async function IdsMitName(seite, rolle, name) {
  return seite.getByRole(rolle, { name: Muster(name) }).evaluateAll((es) => es.map((e) => e.id));
}

async function ControlsPruefen(seite, tabelle, lang) {
  for (const c of tabelle) {
    const b = await Beschaffenheit(seite, c.id);
    assert.ok(b, `no element #${c.id}`);
    assert.ok(['select', 'input', 'button', 'fieldset'].includes(b.tag), `#${c.id} is a <${b.tag}>, not a form control`);
    if (c.label !== undefined) {
      const label = Text(c.label, lang);
      const ids = await IdsMitName(seite, c.rolle, label);
      assert.ok(ids.includes(c.id), `#${c.id}: no ${c.rolle} named ${JSON.stringify(Glatt(label))} (found: ${JSON.stringify(ids)})`);
    } else {
      // No label on the desktop: still a name a user can go by, not the code's name.
      const name = await seite.locator('#' + c.id).evaluate((e) => {
        const von = (e.getAttribute('aria-labelledby') || '').split(/\s+/).map((id) => document.getElementById(id)?.textContent || '').join(' ');
        return e.getAttribute('aria-label') || von.trim() || (e.labels && e.labels[0] ? e.labels[0].textContent : '');
      });
      assert.ok(Glatt(name || '') && name !== c.id, `#${c.id} has no name a user can go by: ${JSON.stringify(name)}`);
    }
    if (c.items) {
      const soll = c.items.map((t, i) => Glatt(c.uebersetzt?.includes(i) ? Text(t, lang) : t));
      assert.deepEqual((b.items || []).map(Glatt), soll, `items of #${c.id}`);
    }
    if (c.start !== undefined && !c.editierbar) assert.equal(b.gewaehlt, c.start, `start item of #${c.id}`);
    if (c.editierbar) assert.equal(Glatt(b.wert), Glatt(c.items[c.start]), `start text of #${c.id}`);
    if (c.wert !== undefined) assert.equal(b.wert, c.wert, `start text of #${c.id}`);
  }
}

// The ids focused by pressing Tab from the start of the page, until focus comes round again.
async function Tabfolge(seite, anzahl = 80) {
  await seite.evaluate(() => document.activeElement && document.activeElement.blur());
  const folge = [];
  for (let i = 0; i < anzahl; ++i) {
    await seite.keyboard.press('Tab');
    folge.push(await seite.evaluate(() => {
      const e = document.activeElement;
      if (!e || e === document.body) return null;
      const gruppe = e.type === 'radio' ? e.closest('fieldset[id]') : null;
      return (gruppe || e).id || `<${e.tagName.toLowerCase()}>`;
    }));
  }
  return folge;
}

for (const lang of ['de', 'en']) {
  describe(`controls, ${lang}`, () => {
    test('main window: labels, items, start items', { timeout: 120000 }, async () => {
      const seite = await sitzung.SeiteOeffnen({ lang });
      try {
        await ControlsPruefen(seite, kHauptfenster, lang);
      } finally {
        await seite.schliessen();
      }
    });

    test('every control is reached by Tab', { timeout: 180000 }, async () => {
      const seite = await sitzung.SeiteOeffnen({ lang });
      try {
        const folge = await Tabfolge(seite);
        console.log(`# tab order (${lang}): ${[...new Set(folge)].join(' ')}`);
        for (const c of kHauptfenster) assert.ok(folge.includes(c.id), `#${c.id} not reached by Tab: ${JSON.stringify([...new Set(folge)])}`);
        assert.ok(folge.includes('schaltung_knopf'), 'the button that opens "Schaltung" is not reached by Tab');
        // The panel, opened from the keyboard, and its controls in the Tab order; at order 2, where
        // none of them is grey (a grey control is not reached by Tab, as on the desktop).
        await seite.evaluate(() => window.holdeq.act('select:RG_Ordnung:1'));
        await seite.locator('#schaltung_knopf').focus();
        await seite.keyboard.press('Enter');
        await seite.locator('#E_fs').waitFor({ state: 'visible', timeout: 30000 });
        const mitPanel = await Tabfolge(seite, 120);
        for (const c of kSchaltung) assert.ok(mitPanel.includes(c.id), `#${c.id} not reached by Tab: ${JSON.stringify([...new Set(mitPanel)])}`);
      } finally {
        await seite.schliessen();
      }
    });

    test('panel "Schaltung": labels, items, start items', { timeout: 120000 }, async () => {
      const seite = await sitzung.SeiteOeffnen({ lang });
      try {
        // Named as the desktop's menu item, with or without its ellipsis.
        const name = Text('Schaltung …', lang);
        const oeffnen = [...(await IdsMitName(seite, 'button', name)), ...(await IdsMitName(seite, 'button', name.replace(/ …$/, '')))];
        assert.ok(oeffnen.includes('schaltung_knopf'), `no button ${JSON.stringify(name)}: ${JSON.stringify(oeffnen)}`);
        await seite.locator('#schaltung_knopf').click();
        await seite.locator('#E_fs').waitFor({ state: 'visible', timeout: 30000 });
        await ControlsPruefen(seite, kSchaltung, lang);
      } finally {
        await seite.schliessen();
      }
    });
  });
}

// Keyboard steps and the replay's actions each gives (none where the item does not move).
const kTastenfolgen = [
  { name: 'band edge down twice, order by arrows', schritte: [
    ['CB_fmax', 'ArrowDown', ['select:CB_fmax:1']],
    ['CB_fmax', 'ArrowDown', ['select:CB_fmax:2']],
    ['RG_Ordnung_0', 'ArrowRight', ['select:RG_Ordnung:1']],
    ['RG_Ordnung_1', 'ArrowLeft', ['select:RG_Ordnung:0']],
  ] },
  { name: 'list boxes at their ends', schritte: [
    ['CB_fmax', 'ArrowUp', []],
    ['cb_max', 'ArrowUp', ['select:cb_max:0']],
    ['cb_max', 'ArrowUp', []],
    ['cb_min', 'ArrowDown', []],
    ['cb_min', 'ArrowUp', ['select:cb_min:6']],
  ] },
  { name: 'Invertieren by Space and Enter', schritte: [
    ['B_invertieren', 'Space', ['click:B_invertieren']],
    ['B_invertieren', 'Enter', ['click:B_invertieren']],
  ] },
  { name: 'typing " 0.2" into the axis box', schritte: [
    ['CB_fo', 'Control+A', []],
    ['CB_fo', 'Space', ['type:CB_fo: ']],
    ['CB_fo', '0', ['type:CB_fo:0']],
    ['CB_fo', '.', ['type:CB_fo:.']],
    ['CB_fo', '2', ['type:CB_fo:2']],
  ] },
];

// Focuses #id once it is enabled (a user waits for a grey control to turn active: an earlier
// input's redraw may enable it) and makes sure it has the focus, else the keys would go to the
// control focused before.
async function Fokus(seite, id) {
  await seite
    .waitForFunction((id) => { const e = document.getElementById(id); return e && !e.disabled; }, id, { timeout: 30000 })
    .catch(() => {});
  await seite.locator('#' + id).focus();
  const hat = await seite.evaluate(() => document.activeElement && document.activeElement.id);
  assert.equal(hat, id, `#${id} does not take the focus`);
}

const Redraws = (spur) => (spur.match(/^REDRAW /gm) || []).length;

async function Spur(seite) {
  return seite.evaluate(() => window.holdeq.trace());
}

for (const lang of ['de', 'en']) {
  describe(`keyboard against act(), ${lang}`, () => {
    for (const f of kTastenfolgen) {
      test(f.name, { timeout: 180000 }, async () => {
        const aktionen = f.schritte.flatMap((s) => s[2]);
        const tasten = await sitzung.SeiteOeffnen({ lang });
        const akt = await sitzung.SeiteOeffnen({ lang });
        try {
          let bisher = [];
          for (const [id, taste, neu] of f.schritte) {
            bisher = [...bisher, ...neu];
            await Fokus(tasten, id);
            await tasten.keyboard.press(taste);
            // Each step's redraws drawn before the next key: as many REDRAW lines as the desktop's.
            const soll = Redraws(Wiedergabe(bisher, { lang }).trace);
            await tasten.waitForFunction(
              async (n) => ((await window.holdeq.trace()).match(/^REDRAW /gm) || []).length >= n, soll,
              { timeout: 30000, polling: 100 },
            ).catch(() => {});
          }
          for (const a of aktionen) await akt.evaluate((x) => window.holdeq.act(x), a);
          const soll = Wiedergabe(aktionen, { lang }).trace;
          const perTasten = await Spur(tasten), perAct = await Spur(akt);
          const wo = `\n  keys: ${JSON.stringify(f.schritte.map((s) => `${s[0]}:${s[1]}`))}\n  actions: ${JSON.stringify(aktionen)}` +
            `\n  page messages: ${JSON.stringify([...tasten.meldungen, ...akt.meldungen])}`;
          assert.ok(perAct === soll, 'act() against the desktop differs at ' + u.ErsterUnterschied(soll, perAct) + wo);
          assert.ok(perTasten === soll, 'keyboard against the desktop differs at ' + u.ErsterUnterschied(soll, perTasten) + wo);
        } finally {
          await tasten.schliessen();
          await akt.schliessen();
        }
      });
    }
  });
}

// The panel "Schaltung" by keyboard against act(): after the same actions (and one more through
// act() in both, after which each page is idle) the panel's canvas is the same to the pixel, and
// the main window's trace is the desktop's for the main window's actions.
const kPanelfolgen = [
  { name: 'series, topology, f_s typed, tolerance', schritte: [
    ['RG_Ordnung_0', 'ArrowRight', ['select:RG_Ordnung:1']],  // the topology is grey for order 1
    ['CB_reihe_r', 'ArrowDown', ['select:CB_reihe_r:2']],
    ['RG_topologie_0', 'ArrowRight', ['select:RG_topologie:1']],
    ['E_fs', ['Control+A', '4', '4', '.', '1', 'Enter'], ['type:E_fs:44.1']],
    ['CB_tol_c', 'ArrowUp', ['select:CB_tol_c:1']],
  ] },
  { name: 'order 2 in the main window, then the panel\'s series and GBW', schritte: [
    ['RG_Ordnung_0', 'ArrowRight', ['select:RG_Ordnung:1']],
    ['CB_reihe_c', 'ArrowDown', ['select:CB_reihe_c:2']],
    ['E_gbw', ['Control+A', '1', '0', 'Enter'], ['type:E_gbw:10']],
    ['CB_fmax', 'ArrowDown', ['select:CB_fmax:1']],
  ] },
  { name: 'a refused f_s, then a good one', schritte: [
    ['E_fs', ['Control+A', 'x', 'Enter'], ['type:E_fs:x']],
    ['E_fs', ['Control+A', '9', '6', 'Enter'], ['type:E_fs:96']],
  ] },
];
const kRuhe = 'select:CB_ziel:2';  // the start item again: the circuit anew, nothing changed

describe('panel "Schaltung": keyboard against act()', () => {
  const { Leinwand, Vergleich } = require('./bild');
  for (const f of kPanelfolgen) {
    test(f.name, { timeout: 180000 }, async () => {
      const aktionen = f.schritte.flatMap((s) => s[2]);
      const tasten = await sitzung.SeiteOeffnen({ lang: 'de' });
      const akt = await sitzung.SeiteOeffnen({ lang: 'de' });
      try {
        for (const seite of [tasten, akt]) await seite.evaluate(() => window.holdeq.schaltung(true));
        for (const [id, taste] of f.schritte) {
          await Fokus(tasten, id);
          for (const t of [].concat(taste)) await tasten.keyboard.press(t);
        }
        for (const a of aktionen) await akt.evaluate((x) => window.holdeq.act(x), a);
        for (const seite of [tasten, akt]) await seite.evaluate((x) => window.holdeq.act(x), kRuhe);
        const wo = `\n  keys: ${JSON.stringify(f.schritte.map((s) => `${s[0]}:${[].concat(s[1]).join('+')}`))}` +
          `\n  actions: ${JSON.stringify([...aktionen, kRuhe])}\n  page messages: ${JSON.stringify([...tasten.meldungen, ...akt.meldungen])}`;
        const fehler = Vergleich(await Leinwand(akt, 'schaltung'), await Leinwand(tasten, 'schaltung'), `panel ${f.name}`);
        assert.ok(!fehler, 'panel canvas, keyboard (page) against act() (desktop column): ' + fehler + wo);
        const haupt = aktionen.filter((a) => /^(select|click|type):(CB_fmax|RG_Ordnung|cb_max|cb_min|CB_fo|B_invertieren):/.test(a));
        const soll = Wiedergabe(haupt, { lang: 'de' }).trace;
        for (const [wer, seite] of [['keyboard', tasten], ['act()', akt]]) {
          const spur = await Spur(seite);
          assert.ok(spur === soll, `main window trace by ${wer} differs at ` + u.ErsterUnterschied(soll, spur) + wo);
        }
      } finally {
        await tasten.schliessen();
        await akt.schliessen();
      }
    });
  }
});
