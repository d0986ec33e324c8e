// The page's jobs for the worker, one at a time and in order. A newer choice on a control replaces
// a choice on it still waiting (the latest state wins; both callers learn when it is drawn), typed
// characters still waiting are joined, and nothing is sent before the job ahead of it is answered,
// so results arrive in the order of the jobs and never an older one after a newer one. A choice on
// the frequency axis (CB_fo) is never dropped: its redraw sets the band step the next design uses.
// Only actions the page knows to be valid are joined or replaced, so a refusal reaches its caller.
'use strict';

class HoldeqWarteschlange {
  // senden(auftrag): hands a job { nr, art, ... } to the worker; the worker's answer comes back
  // through erledigt(nr, antwort). gueltig(text): whether an action is certainly not refused
  // (no action is joined or replaced without it).
  constructor(senden, gueltig = () => false) {
    this.senden = senden;
    this.gueltig = gueltig;
    this.wartend = [];   // jobs not yet sent
    this.laufend = null; // the job the worker has
    this.naechste = 1;
  }

  // A job; the promise settles with the worker's answer to it (or to the job that replaced it).
  // Actions ({ art: 'aktion', text }) may be joined with one waiting; everything else keeps its place.
  auftrag(daten) {
    return new Promise((erfuellen, verwerfen) => {
      const neu = { ...daten, nr: this.naechste++, warten: [{ erfuellen, verwerfen }] };
      if (neu.art === 'aktion') this.zusammenlegen(neu);
      this.wartend.push(neu);
      this.weiter();
    });
  }

  zusammenlegen(neu) {
    const [wort, name] = neu.text.split(':');
    if (!name || !this.gueltig(neu.text)) return;
    const letzter = this.wartend[this.wartend.length - 1];
    const gleich = (alt) => alt && alt.art === 'aktion' && alt.text.startsWith(`${wort}:${name}:`) && this.gueltig(alt.text);
    if (wort === 'type' && gleich(letzter)) {
      this.wartend.pop();
      if (name === 'CB_fo') {
        // Typing "ab" into the editable list is typing "a", then "b": one job.
        neu.text = letzter.text + neu.text.slice(`type:${name}:`.length);
      } // a field's new text replaces the one before (it is set whole, then Enter)
      neu.warten = letzter.warten.concat(neu.warten);
      return;
    }
    if (wort !== 'select' || name === 'CB_fo') return;
    // Only a choice with no other job on the same control between them is replaced.
    for (let i = this.wartend.length - 1; i >= 0; i--) {
      const alt = this.wartend[i];
      if (alt.art !== 'aktion') break;
      const altName = alt.text.split(':')[1];
      if (altName !== name) continue;
      if (!gleich(alt)) break;
      this.wartend.splice(i, 1);
      neu.warten = alt.warten.concat(neu.warten);
      break;
    }
  }

  weiter() {
    if (this.laufend || this.wartend.length === 0) return;
    this.laufend = this.wartend.shift();
    const { warten, ...auftrag } = this.laufend;
    this.senden(auftrag);
  }

  // The worker answered job `nr`: `fertig(antwort)` runs first (it draws), then the callers learn
  // of it; { fehler } rejects them with an Error of that text.
  erledigt(nr, antwort, fertig) {
    const job = this.laufend;
    if (!job || job.nr !== nr) return;
    this.laufend = null;
    try {
      if (fertig) fertig(antwort, job);
    } finally {
      for (const w of job.warten) {
        if (antwort.fehler !== undefined) w.verwerfen(new Error(antwort.fehler));
        else w.erfuellen(antwort);
      }
      this.weiter();
    }
  }

  // Jobs not yet answered, the running one included.
  anzahl() {
    return this.wartend.length + (this.laufend ? 1 : 0);
  }
}

if (typeof module !== 'undefined') module.exports = { HoldeqWarteschlange };
