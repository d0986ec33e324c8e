// The desktop's headless replay of an action sequence: trace, report, picture and messages of one
// run, the reference every browser test compares with. Arguments go to the program as a list,
// never through a shell.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PNG } = require('pngjs');
const { kHoldeq } = require('./umgebung');

// Runs `holdeq --headless --lang L ACTIONS --report --trace F --png P [--scale S]`;
// returns {status, trace, report, png (decoded), stderr}.
function Wiedergabe(aktionen, { lang = 'de', scale } = {}) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-web-'));
  try {
    const spur = path.join(ordner, 'spur.txt');
    const bild = path.join(ordner, 'bild.png');
    const args = ['--headless', '--lang', lang, ...aktionen, '--report', '--trace', spur, '--png', bild];
    if (scale !== undefined) args.push('--scale', String(scale));
    const lauf = spawnSync(kHoldeq, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
    if (lauf.error) throw lauf.error;
    const gelesen = (f) => (fs.existsSync(f) ? fs.readFileSync(f) : null);
    const png = gelesen(bild);
    return {
      status: lauf.status,
      report: lauf.stdout,
      stderr: lauf.stderr,
      trace: gelesen(spur)?.toString('utf8') ?? null,
      png: png && PNG.sync.read(png),
    };
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

// The one-line refusal of a malformed action (status 2), or null when the desktop takes it.
function Abweisung(aktion, { lang = 'de' } = {}) {
  const lauf = spawnSync(kHoldeq, ['--headless', '--lang', lang, aktion], { encoding: 'utf8' });
  if (lauf.error) throw lauf.error;
  return lauf.status === 2 ? lauf.stderr.replace(/\n$/, '') : null;
}

// The files of one replay run: `optionen` such as ['--svg', '--csv'] each get a file, `extra`
// (e.g. ['--fs', '48k']) goes along; returns {status, stderr, dateien: {option: Buffer|null}}.
function Ausgaben(aktionen, optionen, { lang = 'de', scale, extra = [] } = {}) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-web-'));
  try {
    const args = ['--headless', '--lang', lang, ...aktionen, ...extra];
    optionen.forEach((o, i) => args.push(o, path.join(ordner, `datei${i}`)));
    if (scale !== undefined) args.push('--scale', String(scale));
    const lauf = spawnSync(kHoldeq, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
    if (lauf.error) throw lauf.error;
    const dateien = {};
    optionen.forEach((o, i) => {
      const f = path.join(ordner, `datei${i}`);
      dateien[o] = fs.existsSync(f) ? fs.readFileSync(f) : null;
    });
    return { status: lauf.status, stderr: lauf.stderr, dateien };
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

module.exports = { Wiedergabe, Abweisung, Ausgaben };
