// The page: starts the worker with the language and scale, draws each answer (the windows'
// pictures on their canvases, their controls over them), shows the error box, offers the exports,
// and exposes window.holdeq for scripts and tests.
'use strict';

(() => {
  const STUFEN = [1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4]; // the desktop's scales
  const parameter = new URLSearchParams(location.search);

  // ?lang=de|en, else the browser's: "en…" English, anything else German, as the desktop decides.
  const sprache = (() => {
    const p = parameter.get('lang');
    if (p === 'de' || p === 'en') return p;
    return (navigator.language || '').toLowerCase().startsWith('en') ? 'en' : 'de';
  })();
  document.documentElement.lang = sprache;

  // ?scale=S, else the device's pixel ratio snapped down to a step (at least 1).
  const festerMassstab = parameter.has('scale') ? Number(parameter.get('scale')) : null;
  function gewuenschterMassstab() {
    if (festerMassstab !== null && STUFEN.includes(festerMassstab)) return festerMassstab;
    const dpr = window.devicePixelRatio || 1;
    return STUFEN.filter((s) => s <= dpr + 1e-9).pop() || 1;
  }

  const el = (id) => document.getElementById(id);
  const arbeiter = new Worker('arbeiter.js');
  const schlange = new HoldeqWarteschlange((auftrag) => arbeiter.postMessage(auftrag), gueltig);
  arbeiter.onmessage = (e) => schlange.erledigt(e.data.nr, e.data.antwort, zeichnen);

  let massstab = gewuenschterMassstab();
  let texte = {};
  let vorschlag = 'holdeq'; // the name the save dialogs propose, without ending
  let gezeigteFehler = 0;
  const gezeichnet = [];
  const ausgefuehrt = [];
  const haupt = new HoldeqSteuerung(el('haupt_ebene'), handeln);
  const panel = new HoldeqSteuerung(el('schaltung_ebene'), handeln);

  // The controls as last drawn: name → { art, anzahl }; what an action may name.
  const bekannt = new Map();
  // Whether the worker certainly takes the action (only such actions are joined or replaced).
  function gueltig(text) {
    const m = /^(select|type):([A-Za-z_0-9]+):(.*)$/s.exec(text);
    const s = m && bekannt.get(m[2]);
    if (!s) return false;
    if (m[1] === 'select') return (s.art === 'combobox' || s.art === 'radiogroup') && /^[0-9]{1,9}$/.test(m[3]) && Number(m[3]) < s.anzahl;
    return s.art === 'edit' || (s.art === 'combobox' && s.editierbar);
  }

  // An answer of the worker: its windows drawn, then its errors shown.
  function zeichnen(antwort, auftrag) {
    if (auftrag.art === 'aktion' && antwort.fehler === undefined) ausgefuehrt.push(auftrag.text);
    if (!antwort.fenster) return;
    const { formulare, bilder, fehler } = antwort.fenster;
    texte = formulare.menue;
    vorschlag = formulare.vorschlag;
    massstab = formulare.massstab;
    const pixel = 1 / (window.devicePixelRatio || 1);
    const [f1, f2] = formulare.formulare;
    for (const f of formulare.formulare)
      for (const st of f.steuerelemente) bekannt.set(st.name, { art: st.art, anzahl: st.eintraege.length, editierbar: st.editierbar });
    bildZeigen(el('diagramm'), f1, bilder[0], pixel);
    haupt.zeigen(f1, pixel, massstab);
    document.title = f1.titel.replace(/\s+/g, ' ').trim();
    el('titel').textContent = document.title;
    el('schaltung_panel').hidden = !f2;
    el('schaltung_knopf').setAttribute('aria-expanded', String(Boolean(f2)));
    if (f2) {
      el('schaltung_titel').textContent = f2.titel;
      bildZeigen(el('schaltung'), f2, bilder[1], pixel);
      panel.zeigen(f2, pixel, massstab);
    }
    leisteBeschriften();
    if (auftrag.art === 'aktion' || auftrag.art === 'start') gezeichnet.push(auftrag.nr);
    if (fehler.length > gezeigteFehler) fehlerZeigen(fehler.slice(gezeigteFehler));
    gezeigteFehler = fehler.length;
  }

  function bildZeigen(canvas, formular, rgba, pixel) {
    if (canvas.width !== formular.breite || canvas.height !== formular.hoehe) {
      canvas.width = formular.breite;
      canvas.height = formular.hoehe;
    }
    canvas.style.width = `${formular.breite * pixel}px`;
    canvas.style.height = `${formular.hoehe * pixel}px`;
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), formular.breite, formular.hoehe), 0, 0);
    canvas.setAttribute('aria-label', formular.titel);
  }

  function leisteBeschriften() {
    el('bild_png').textContent = texte.png;
    el('bild_svg').textContent = texte.svg;
    el('fehlerbox_ok').textContent = texte.ok;
    el('kurven').textContent = texte.kurven;
    el('entwurf').textContent = texte.entwurf;
    el('koeffizienten').textContent = texte.koeffizienten;
    el('schaltung_knopf').textContent = texte.schaltung;
    el('fehlerbox_titel').textContent = texte.fehler;
    el('leiste').setAttribute('aria-busy', 'false');
  }

  // The error box: one message after the other, the page goes on behind it.
  const fehlerWarten = [];
  function fehlerZeigen(neue) {
    fehlerWarten.push(...neue);
    const box = el('fehlerbox');
    if (!box.open) naechsterFehler();
  }
  function naechsterFehler() {
    const box = el('fehlerbox');
    if (fehlerWarten.length === 0) {
      box.close();
      return;
    }
    el('fehlerbox_text').textContent = fehlerWarten.shift();
    if (!box.open) box.show();
    el('fehlerbox_ok').focus();
  }
  el('fehlerbox_ok').addEventListener('click', naechsterFehler);
  el('fehlerbox').addEventListener('cancel', (e) => { e.preventDefault(); naechsterFehler(); });

  // A user's action on an HTML control; a refusal shows in the error box.
  function handeln(text) {
    return schlange.auftrag({ art: 'aktion', text }).catch((e) => fehlerZeigen([e.message]));
  }

  function herunterladen(name, daten, typ) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([daten], { type: typ }));
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  async function exportieren(was, typ) {
    const antwort = await schlange.auftrag({ art: 'export', was });
    if (antwort.daten) herunterladen(antwort.name, antwort.daten, typ);
  }

  // PNG from the canvas's pixels, under the name the window proposes.
  function pngSpeichern() {
    el('diagramm').toBlob((blob) => herunterladen(`${vorschlag}.png`, blob, 'image/png'), 'image/png');
  }

  async function kopieren(was) {
    const antwort = await schlange.auftrag({ art: 'export', was });
    if (!antwort.daten) return;
    const text = new TextDecoder().decode(antwort.daten);
    try {
      await navigator.clipboard.writeText(text);
      if (was === 'koeffizienten') {
        el('status').textContent = texte.kopiert;
        setTimeout(() => { el('status').textContent = ''; }, 2000);
      }
    } catch (e) {
      fehlerZeigen([String(e.message || e)]);
    }
  }

  function schaltung(offen) {
    return schlange.auftrag({ art: 'schaltung', offen });
  }

  el('bild_png').addEventListener('click', pngSpeichern);
  el('bild_svg').addEventListener('click', () => exportieren('svg', 'image/svg+xml'));
  el('kurven').addEventListener('click', () => exportieren('csv', 'text/csv'));
  el('entwurf').addEventListener('click', () => exportieren('json', 'application/json'));
  el('koeffizienten').addEventListener('click', () => kopieren('koeffizienten'));
  el('schaltung_knopf').addEventListener('click', () => schaltung(el('schaltung_panel').hidden));
  // "Beenden": the program ends as in the window; a page cannot close its tab, so it starts again
  // from the start state.
  el('haupt_ebene').addEventListener('click', (e) => {
    if (!e.target || e.target.id !== 'Button1') return;
    e.stopImmediatePropagation();
    handeln('click:Button1').then(() => location.reload());
  }, true);
  // The panel's two buttons: a download and the clipboard instead of the window's dialog.
  el('schaltung_ebene').addEventListener('click', (e) => {
    const id = e.target && e.target.id;
    if (id === 'B_netzliste' || id === 'B_stueckliste') {
      e.stopImmediatePropagation();
      if (id === 'B_netzliste') exportieren('netzliste', 'text/plain');
      else kopieren('stueckliste');
    }
  }, true);

  // The window's shortcuts.
  document.addEventListener('keydown', (e) => {
    const taste = e.key.toLowerCase();
    if (e.ctrlKey && !e.shiftKey && taste === 's') {
      e.preventDefault();
      pngSpeichern();
    } else if (e.ctrlKey && e.shiftKey && taste === 'c') {
      e.preventDefault();
      kopieren('koeffizienten');
    } else if (e.key === 'F2') {
      e.preventDefault();
      schaltung(el('schaltung_panel').hidden);
    } else if (e.key === 'Escape' && !el('schaltung_panel').hidden && el('schaltung_panel').contains(document.activeElement)) {
      schaltung(false);
    }
  });

  const ready = schlange.auftrag({ art: 'start', sprache, massstab }).then(() => undefined);

  // A new pixel ratio (browser zoom, another screen): every window redrawn at the new scale.
  function aufVerhaeltnisAchten() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      // At the same scale too: the canvas's CSS size changes with the ratio.
      schlange.auftrag({ art: 'massstab', wert: gewuenschterMassstab() });
      aufVerhaeltnisAchten();
    }, { once: true });
  }
  aufVerhaeltnisAchten();

  const wert = (art) => () => schlange.auftrag({ art }).then((a) => a.wert);
  window.holdeq = {
    ready,
    act: (aktion) => schlange.auftrag({ art: 'aktion', text: String(aktion) }).then(() => undefined),
    trace: wert('trace'),
    report: wert('bericht'),
    fehler: wert('fehler'),
    massstab: () => massstab,
    schaltung: (offen) => schaltung(Boolean(offen)).then(() => undefined),
    gezeichnet: () => gezeichnet.slice(),
    ausgefuehrt: () => ausgefuehrt.slice(),
  };
})();
