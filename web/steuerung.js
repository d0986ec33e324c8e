// The controls of one window as HTML controls over its canvas, at the places the window has them:
// made from the worker's description (kind, name, place, label, items, choice, text), kept up to
// date after each answer, and turned back into the replay's actions when the user works them.
'use strict';

class HoldeqSteuerung {
  // ebene: the element over the canvas; handeln(text): sends an action; pixel: CSS pixels per
  // canvas pixel.
  constructor(ebene, handeln) {
    this.ebene = ebene;
    this.handeln = handeln;
    this.felder = new Map(); // name → { art, element }
  }

  // Brings the controls to the window's state `formular` (see web/formulare.h).
  zeigen(formular, pixel, massstab) {
    // Made in the window's tab order, so that Tab follows it; never moved afterwards (a moved
    // element would lose the focus).
    const liste = [...formular.steuerelemente].sort((a, b) => a.tab - b.tab);
    for (const s of liste) {
      let feld = this.felder.get(s.name);
      if (!feld) {
        feld = this.machen(s);
        this.felder.set(s.name, feld);
        this.ebene.appendChild(feld.huelle);
      }
      this.platzieren(feld.huelle, s, pixel, massstab);
      this.fuellen(feld, s);
    }
  }

  // Sends an action of the user on `feld`. While its actions are on their way, the worker's
  // answers to earlier ones leave the control as the user set it (a key held down must not be
  // moved back by an older state); the last answer brings it to the window's state.
  senden(feld, text) {
    feld.wartet = (feld.wartet || 0) + 1;
    return this.handeln(text).catch(() => {}).finally(() => {
      feld.wartet -= 1;
      if (!feld.wartet && feld.letzter) this.fuellen(feld, feld.letzter);
    });
  }

  platzieren(huelle, s, pixel, massstab) {
    Object.assign(huelle.style, {
      left: `${s.x * pixel}px`,
      top: `${s.y * pixel}px`,
      width: `${s.w * pixel}px`,
      height: `${s.h * pixel}px`,
      fontSize: `${11 * massstab * pixel}px`,
    });
  }

  machen(s) {
    const huelle = document.createElement('div');
    huelle.className = `steuerelement ${s.art}`;
    const feld = { art: s.art, huelle };
    if (s.art === 'combobox' && s.editierbar) {
      const eingabe = document.createElement('input');
      eingabe.id = s.name;
      eingabe.type = 'text';
      eingabe.setAttribute('role', 'combobox');
      eingabe.setAttribute('aria-autocomplete', 'inline');
      const vorschlaege = document.createElement('datalist');
      vorschlaege.id = `${s.name}_liste`;
      eingabe.setAttribute('list', vorschlaege.id);
      this.tippen(eingabe, s.name, feld);
      huelle.append(eingabe, vorschlaege);
      Object.assign(feld, { element: eingabe, vorschlaege });
    } else if (s.art === 'combobox') {
      const auswahl = document.createElement('select');
      auswahl.id = s.name;
      auswahl.addEventListener('change', () => this.senden(feld, `select:${s.name}:${auswahl.selectedIndex}`));
      huelle.append(auswahl);
      feld.element = auswahl;
    } else if (s.art === 'radiogroup') {
      const gruppe = document.createElement('fieldset');
      gruppe.id = s.name;
      const titel = document.createElement('legend');
      const knopfreihe = document.createElement('div');
      knopfreihe.className = 'knoepfe';
      gruppe.append(titel, knopfreihe);
      huelle.append(gruppe);
      Object.assign(feld, { element: gruppe, titel, knopfreihe, knoepfe: [] });
    } else if (s.art === 'button') {
      const knopf = document.createElement('button');
      knopf.id = s.name;
      knopf.type = 'button';
      knopf.addEventListener('click', () => this.handeln(`click:${s.name}`));
      huelle.append(knopf);
      feld.element = knopf;
    } else if (s.art === 'edit') {
      const eingabe = document.createElement('input');
      eingabe.id = s.name;
      eingabe.type = 'text';
      // The field takes its text on Enter or when the user leaves it.
      eingabe.addEventListener('change', () => this.senden(feld, `type:${s.name}:${eingabe.value}`));
      huelle.append(eingabe);
      feld.element = eingabe;
    }
    return feld;
  }

  // The editable combo box: each typed character is the replay's "type:NAME:C"; the window's
  // completion comes back and stands selected, so the next character replaces it. A choice from
  // the list, the arrow keys and Backspace act as in the window.
  tippen(eingabe, name, feld) {
    eingabe.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      if (e.key.length === 1) {
        e.preventDefault();
        // Shown at once: what was typed so far and this character; the completion follows.
        feld.lokal = (feld.wartet ? feld.lokal : feld.letzter.getippt) + e.key;
        feld.lokalIndex = -1;
        eingabe.value = feld.lokal;
        this.senden(feld, `type:${name}:${e.key}`);
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        const n = feld.eintraege.length;
        const basis = feld.wartet ? feld.lokalIndex : feld.index; // the user's, while on its way
        const i = basis < 0 ? 0 : Math.max(0, Math.min(n - 1, basis + (e.key === 'ArrowDown' ? 1 : -1)));
        if (i !== basis || basis < 0) {
          feld.lokalIndex = i;
          eingabe.value = feld.eintraege[i];
          this.senden(feld, `select:${name}:${i}`);
        }
      } else if (e.key === 'Backspace') {
        e.preventDefault();
        this.senden(feld, `backspace:${name}`);
      }
    });
    // A choice from the suggestions puts an item's whole text into the field.
    eingabe.addEventListener('input', (e) => {
      if (e.inputType === 'insertReplacementText' || e.inputType === undefined) {
        const i = feld.eintraege.indexOf(eingabe.value);
        if (i >= 0) this.senden(feld, `select:${name}:${i}`);
      }
    });
  }

  fuellen(feld, s) {
    const el = feld.element;
    el.disabled = !s.aktiv;
    feld.letzter = s;
    feld.eintraege = s.eintraege;
    feld.index = s.index;
    // The window's label; a control the window labels nowhere is named by its name.
    el.setAttribute('aria-label', (s.beschriftung || s.name).replace(/\s+/g, ' ').trim());
    if (s.art === 'combobox' && s.editierbar) {
      if (feld.vorschlaege.childElementCount !== s.eintraege.length) {
        feld.vorschlaege.replaceChildren(...s.eintraege.map((t) => Object.assign(document.createElement('option'), { value: t })));
      }
      // While more typed characters are on their way the field keeps what the user sees.
      if (!feld.wartet) {
        el.value = s.text;
        if (document.activeElement === el) {
          const getippt = s.getippt !== undefined ? s.getippt.length : s.text.length;
          el.setSelectionRange(Math.min(getippt, s.text.length), s.text.length);
        }
      }
    } else if (s.art === 'combobox') {
      if (feld.wartet) return;
      if (el.options.length !== s.eintraege.length || [...el.options].some((o, i) => o.text !== s.eintraege[i])) {
        el.replaceChildren(...s.eintraege.map((t) => Object.assign(document.createElement('option'), { text: t })));
      }
      el.selectedIndex = s.index;
    } else if (s.art === 'radiogroup') {
      feld.titel.textContent = s.beschriftung;
      // The buttons fill the window's columns one after the other, top to bottom.
      const zeilen = Math.ceil(s.eintraege.length / Math.max(1, s.spalten || 1));
      feld.knopfreihe.style.gridTemplateRows = `repeat(${zeilen}, auto)`;
      el.removeAttribute('aria-label');
      if (feld.knoepfe.length !== s.eintraege.length) {
        for (const k of feld.knoepfe) k.parentElement.remove();
        feld.knoepfe = s.eintraege.map((t, i) => {
          const label = document.createElement('label');
          const knopf = Object.assign(document.createElement('input'), { type: 'radio', name: s.name, id: `${s.name}_${i}` });
          knopf.addEventListener('change', () => { if (knopf.checked) this.senden(feld, `select:${s.name}:${i}`); });
          label.append(knopf, document.createTextNode(t));
          feld.knopfreihe.append(label);
          return knopf;
        });
      }
      feld.knoepfe.forEach((k, i) => {
        if (!feld.wartet) k.checked = i === s.index;
        k.nextSibling.textContent = s.eintraege[i];
        k.disabled = !s.aktiv;
      });
    } else if (s.art === 'button') {
      el.textContent = s.beschriftung;
      el.removeAttribute('aria-label');
    } else if (s.art === 'edit') {
      if (document.activeElement !== el && !feld.wartet) el.value = s.text;
    }
  }
}

if (typeof module !== 'undefined') module.exports = { HoldeqSteuerung };
