// The chart canvas of the page as RGBA pixels and its comparison with the desktop's --png: a
// mismatch names the differing pixels' count, bounding box and first pixel, and leaves both
// pictures and a difference picture in a temporary folder to look at.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PNG } = require('pngjs');

// {width, height, data (RGBA), cssWidth, cssHeight, dpr} of <canvas id="diagramm"> (or of another).
async function Leinwand(seite, id = 'diagramm') {
  const b = await seite.evaluate((id) => {
    const c = document.getElementById(id);
    if (!c) return null;
    const r = c.getBoundingClientRect();
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, dpr: devicePixelRatio, daten: btoa(s) };
  }, id);
  if (!b) return null;
  return { ...b, data: Buffer.from(b.daten, 'base64') };
}

function Speichern(datei, width, height, data) {
  const png = new PNG({ width, height });
  data.copy(png.data);
  fs.writeFileSync(datei, PNG.sync.write(png));
}

// null when the page's pixels equal the desktop's, else what differs.
function Vergleich(soll, ist, name) {
  if (soll.width !== ist.width || soll.height !== ist.height)
    return `size: desktop ${soll.width}x${soll.height}, page ${ist.width}x${ist.height}`;
  let anzahl = 0;
  let erster = null;
  let x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1;
  const diff = Buffer.alloc(soll.data.length);
  for (let i = 0; i < soll.data.length; i += 4) {
    const gleich = soll.data.readUInt32BE(i) === ist.data.readUInt32BE(i);
    diff.writeUInt32BE(gleich ? 0x000000ff : 0xff0000ff, i);
    if (gleich) continue;
    const x = (i / 4) % soll.width, y = Math.floor(i / 4 / soll.width);
    ++anzahl;
    x0 = Math.min(x0, x), y0 = Math.min(y0, y), x1 = Math.max(x1, x), y1 = Math.max(y1, y);
    if (!erster) {
      const rgba = (d) => Array.from(d.subarray(i, i + 4)).join(',');
      erster = `(${x},${y}) desktop ${rgba(soll.data)} page ${rgba(ist.data)}`;
    }
  }
  if (!anzahl) return null;
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-bild-'));
  const stamm = path.join(ordner, name.replace(/[^A-Za-z0-9_.-]+/g, '_'));
  Speichern(stamm + '.desktop.png', soll.width, soll.height, soll.data);
  Speichern(stamm + '.actual.png', ist.width, ist.height, ist.data);
  Speichern(stamm + '.diff.png', soll.width, soll.height, diff);
  return `${anzahl} pixels differ in x ${x0}..${x1}, y ${y0}..${y1}; first ${erster}; pictures in ${ordner}`;
}

module.exports = { Leinwand, Vergleich };
