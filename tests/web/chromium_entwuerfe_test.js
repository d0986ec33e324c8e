// The 72 designs of the WebAssembly build (tests/web/design_identitaet.cpp compiled with em++)
// run in Chromium, in a page of their own from the test server, print the same bytes as the
// desktop's program. Arguments: --wasm-program DIR/NAME.js (its .wasm beside it) and
// --desktop-program PATH; skipped (77) where the WebAssembly program or Chromium is missing
// (a failure with HOLDEQ_WEB_PFLICHT=1).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const u = require('./umgebung');

const Argument = (name) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
};
const kWasm = Argument('--wasm-program') || process.env.HOLDEQ_DESIGN_WASM;
const kDesktop = Argument('--desktop-program') || process.env.HOLDEQ_DESIGN_DESKTOP;

u.Voraussetzungen({ brauchtSite: false, brauchtHoldeq: false });
if (!kWasm || !fs.existsSync(kWasm) || !fs.existsSync(kWasm.replace(/\.js$/, '.wasm')))
  u.Ueberspringen(`no WebAssembly design program (--wasm-program ${kWasm})`);
if (!kDesktop || !fs.existsSync(kDesktop)) (console.error(`no desktop design program: ${kDesktop}`), process.exit(1));

const { Starten } = require('./server');

// Collects the program's standard output; settles once main has returned (postRun) or aborted.
const kSeite = `<!doctype html><meta charset="utf-8"><title>designs</title>
<script>
  window.zeilen = [];
  window.ende = new Promise((fertig, abbruch) => {
    window.Module = {
      print: (z) => window.zeilen.push(z),
      printErr: (z) => console.error(z),
      postRun: [() => fertig('main returned')],
      onAbort: (g) => abbruch(new Error('abort: ' + g)),
    };
  });
</script>
<script src="PROGRAMM"></script>
`;

let ordner, server, browser;
before(async () => {
  ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-entwuerfe-'));
  // Under their own names: the .js loads the .wasm by the name it was built with.
  const name = path.basename(kWasm);
  fs.copyFileSync(kWasm, path.join(ordner, name));
  fs.copyFileSync(kWasm.replace(/\.js$/, '.wasm'), path.join(ordner, name.replace(/\.js$/, '.wasm')));
  fs.writeFileSync(path.join(ordner, 'index.html'), kSeite.replace('PROGRAMM', encodeURI(name)));
  server = await Starten(ordner);
  browser = await u.BrowserStarten();
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (ordner) fs.rmSync(ordner, { recursive: true, force: true });
});

test('the 72 designs in Chromium equal the desktop\'s', { timeout: 600000 }, async () => {
  const desktop = spawnSync(kDesktop, [], { encoding: 'utf8', maxBuffer: 1 << 24 });
  assert.equal(desktop.status, 0, desktop.stderr);
  const kontext = await browser.newContext();
  const seite = await kontext.newPage();
  const meldungen = [];
  seite.on('pageerror', (e) => meldungen.push(e.message));
  seite.on('console', (m) => m.type() === 'error' && meldungen.push(m.text()));
  try {
    await seite.goto(server.url + 'index.html');
    await seite.evaluate(() => window.ende);
    const web = (await seite.evaluate(() => window.zeilen)).map((z) => z + '\n').join('');
    assert.equal(desktop.stdout.split('\n').length - 1, 72, 'the desktop program printed no 72 lines');
    assert.ok(web === desktop.stdout, `Chromium differs at ${u.ErsterUnterschied(desktop.stdout, web)}\n  page messages: ${JSON.stringify(meldungen)}`);
  } finally {
    await kontext.close();
  }
});
