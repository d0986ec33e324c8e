// The page's worker: holds the one running program (holdeq.wasm) and answers the page's jobs one
// after the other, so the page never waits on a design run. Each job that may change what the
// windows show is answered with the windows (controls as JSON, client images as RGBA) and the
// error box's messages.
'use strict';

importScripts('holdeq.js');

let h = null; // the module's entry points

function text(zeiger) {
  return h.modul.UTF8ToString(zeiger);
}

function bytes(zeiger, laenge) {
  return h.modul.HEAPU8.slice(zeiger, zeiger + laenge);
}

// What the page draws: the open windows with their images, and the error box's messages.
function fenster() {
  const formulare = JSON.parse(text(h.formulare()));
  const bilder = formulare.formulare.map((f, i) => bytes(h.bild(i), f.breite * f.hoehe * 4).buffer);
  const fehler = JSON.parse(text(h.fehler()));
  return { formulare, bilder, fehler };
}

const auftraege = {
  start({ sprache, massstab }) {
    if (h.start(sprache, massstab) !== 0) return { fehler: text(h.text()) };
    return { fenster: fenster() };
  },
  aktion({ text: aktion }) {
    if (h.aktion(aktion) !== 0) return { fehler: text(h.text()) };
    return { fenster: fenster() };
  },
  massstab({ wert }) {
    h.massstab(wert);
    return { fenster: fenster() };
  },
  schaltung({ offen }) {
    h.schaltung(offen ? 1 : 0);
    return { fenster: fenster() };
  },
  trace() {
    return { wert: text(h.trace()) };
  },
  bericht() {
    return { wert: text(h.bericht()) };
  },
  fehler() {
    return { wert: JSON.parse(text(h.fehler())) };
  },
  export({ was }) {
    const antwort = {};
    // The name and the bytes first: the windows' description reuses the module's text buffer.
    if (h.export(was) === 0) {
      antwort.name = text(h.text());
      antwort.daten = bytes(h.daten(), h.laenge()).buffer;
    }
    antwort.fenster = fenster();
    return antwort;
  },
};

const geladen = HoldeqModul().then((modul) => {
  const f = (name, rueck, args) => modul.cwrap(name, rueck, args);
  h = {
    modul,
    start: f('holdeq_start', 'number', ['string', 'number']),
    aktion: f('holdeq_aktion', 'number', ['string']),
    trace: f('holdeq_trace', 'number', []),
    bericht: f('holdeq_bericht', 'number', []),
    fehler: f('holdeq_fehler', 'number', []),
    formulare: f('holdeq_formulare', 'number', []),
    bild: f('holdeq_bild', 'number', ['number']),
    massstab: f('holdeq_massstab', null, ['number']),
    schaltung: f('holdeq_schaltung', null, ['number']),
    export: f('holdeq_export', 'number', ['string']),
    text: f('holdeq_text', 'number', []),
    daten: f('holdeq_daten', 'number', []),
    laenge: f('holdeq_laenge', 'number', []),
  };
});

// Jobs come one at a time (the page waits for each answer), so they run in order.
self.onmessage = async (ereignis) => {
  const auftrag = ereignis.data;
  let antwort;
  try {
    await geladen;
    antwort = auftraege[auftrag.art](auftrag);
  } catch (e) {
    antwort = { fehler: String(e && e.message ? e.message : e), abbruch: true };
  }
  const uebergeben = [];
  if (antwort.fenster) uebergeben.push(...antwort.fenster.bilder);
  if (antwort.daten) uebergeben.push(antwort.daten);
  self.postMessage({ nr: auftrag.nr, antwort }, uebergeben);
};
