// What every browser test needs: the paths under test (desktop program, site), the check that
// they and Chromium are there (else the test is skipped with status 77, as CTest expects), the
// browser launched as the tests launch it, and a fresh page of the site.
'use strict';
const fs = require('fs');
const path = require('path');

const kWurzel = path.resolve(__dirname, '..', '..');
const kChromium = process.env.HOLDEQ_CHROMIUM || '/usr/bin/chromium';
const kSkip = 77;

// Debian's Chromium, headless, without anything that reaches out on its own.
const kBrowserArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// --holdeq PATH and --site DIR from the command line, else from the environment, else the defaults.
function Argument(name, umgebung, vorgabe) {
  const i = process.argv.indexOf(name);
  if (i > 0 && i + 1 < process.argv.length) return process.argv[i + 1];
  return process.env[umgebung] || vorgabe;
}

const kHoldeq = path.resolve(Argument('--holdeq', 'HOLDEQ', path.join(kWurzel, 'build', 'holdeq')));
const kSite = path.resolve(Argument('--site', 'HOLDEQ_WEB_SITE', path.join(kWurzel, 'build-web', 'site')));

// Ends the process with the skip status, naming what is missing; with HOLDEQ_WEB_PFLICHT=1 (CI,
// where the site is built and the browser installed) a missing need is a failure instead.
function Ueberspringen(grund) {
  if (process.env.HOLDEQ_WEB_PFLICHT === '1') {
    console.error(`FAIL: ${grund} (HOLDEQ_WEB_PFLICHT=1: nothing may be missing)`);
    process.exit(1);
  }
  console.log(`SKIP: ${grund}`);
  process.exit(kSkip);
}

// Skips unless node_modules, Chromium and (with brauchtSite) the site are there; the desktop
// program must be there (CTest builds it first), else the test fails.
function Voraussetzungen({ brauchtSite = true, brauchtHoldeq = true } = {}) {
  if (!fs.existsSync(path.join(__dirname, 'node_modules', 'playwright-core')))
    Ueberspringen(`no node_modules in ${__dirname} (run npm ci there)`);
  if (!fs.existsSync(kChromium)) Ueberspringen(`no Chromium at ${kChromium}`);
  if (brauchtSite && !fs.existsSync(path.join(kSite, 'index.html'))) Ueberspringen(`no site at ${kSite}`);
  if (brauchtHoldeq && !fs.existsSync(kHoldeq)) {
    console.error(`no desktop program at ${kHoldeq}`);
    process.exit(1);
  }
}

async function BrowserStarten() {
  const { chromium } = require('playwright-core');
  return chromium.launch({ executablePath: kChromium, headless: true, args: kBrowserArgs });
}

// The page's address for a language and, where given, a scale parameter.
function Adresse(basis, { lang, scale } = {}) {
  const q = new URLSearchParams();
  if (lang) q.set('lang', lang);
  if (scale !== undefined) q.set('scale', String(scale));
  const s = q.toString();
  return basis + 'index.html' + (s ? '?' + s : '');
}

// A fresh context and page at the site, once holdeq.ready has settled; lang null: no ?lang, the
// browser's language (locale) decides. The page's console errors and uncaught exceptions are kept
// in seite.meldungen for a failure's message.
async function SeiteOeffnen(browser, basis, { lang = 'de', scale, dpr = 1, locale } = {}) {
  const kontext = await browser.newContext({
    viewport: { width: 1600, height: 1200 },
    deviceScaleFactor: dpr,
    locale: locale || (lang === 'en' ? 'en-US' : 'de-DE'),
  });
  const seite = await kontext.newPage();
  seite.meldungen = [];
  seite.on('pageerror', (e) => seite.meldungen.push(`pageerror: ${e.message}`));
  seite.on('console', (m) => {
    if (m.type() === 'error') seite.meldungen.push(`console: ${m.text()}`);
  });
  seite.on('response', (r) => {
    if (r.status() >= 400) seite.meldungen.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  await seite.goto(Adresse(basis, { lang, scale }));
  await seite.waitForFunction(() => window.holdeq && window.holdeq.ready, null, { timeout: 30000 });
  await seite.evaluate(() => window.holdeq.ready);
  seite.schliessen = () => kontext.close();
  return seite;
}

// One browser and one server of the site for a test file: started before its first test, closed
// after its last. `SeiteOeffnen(optionen)` opens a page there, as SeiteOeffnen does.
function BrowserUndServer() {
  const { before, after } = require('node:test');
  const { Starten } = require('./server');
  const sitzung = {
    browser: null,
    server: null,
    SeiteOeffnen: (optionen) => SeiteOeffnen(sitzung.browser, sitzung.server.url, optionen),
  };
  before(async () => {
    sitzung.server = await Starten(kSite);
    sitzung.browser = await BrowserStarten();
  });
  after(async () => {
    await sitzung.browser?.close();
    await sitzung.server?.close();
  });
  return sitzung;
}

// The first line where two texts differ, for a failure's message.
function ErsterUnterschied(erwartet, erhalten) {
  const a = erwartet.split('\n');
  const b = erhalten.split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if (a[i] !== b[i]) {
      const zeile = (z) => (z === undefined ? '<end of text>' : JSON.stringify(z));
      return `line ${i + 1} (of ${a.length} / ${b.length}):\n  desktop: ${zeile(a[i])}\n  page:    ${zeile(b[i])}`;
    }
  }
  return 'equal';
}

module.exports = {
  BrowserUndServer,
  kWurzel,
  kHoldeq,
  kSite,
  kChromium,
  kBrowserArgs,
  Voraussetzungen,
  BrowserStarten,
  Adresse,
  SeiteOeffnen,
  ErsterUnterschied,
  Ueberspringen,
};
