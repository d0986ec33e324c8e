// The tests' static server: MIME types the page needs, index.html for a folder, and no way out of
// the site's folder (dot segments, encoded ones, a symbolic link leading out).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { Starten } = require('./server');

let ordner, draussen, server;
before(async () => {
  ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-server-'));
  draussen = fs.mkdtempSync(path.join(os.tmpdir(), 'holdeq-draussen-'));
  fs.mkdirSync(path.join(ordner, 'site', 'unter'), { recursive: true });
  for (const [name, inhalt] of [['index.html', '<p>start'], ['a.wasm', '\0asm'], ['a.js', '1'], ['a.data', 'd'], ['unter/index.html', 'u']])
    fs.writeFileSync(path.join(ordner, 'site', name), inhalt);
  fs.writeFileSync(path.join(ordner, 'geheim.txt'), 'nicht ausliefern');
  fs.writeFileSync(path.join(draussen, 'geheim.txt'), 'nicht ausliefern');
  fs.symlinkSync(draussen, path.join(ordner, 'site', 'link'));
  server = await Starten(path.join(ordner, 'site'));
});
after(async () => {
  await server?.close();
  fs.rmSync(ordner, { recursive: true, force: true });
  fs.rmSync(draussen, { recursive: true, force: true });
});

// A request with the path exactly as given (no client-side normalisation).
function Holen(pfad, method = 'GET') {
  const { port } = server.server.address();
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: pfad, method }, (res) => {
      let body = '';
      res.on('data', (d) => (body += d));
      res.on('end', () => resolve({ status: res.statusCode, typ: res.headers['content-type'], body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('serves on loopback at a free port', () => {
  assert.equal(server.server.address().address, '127.0.0.1');
  assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
});

test('MIME types of the page', async () => {
  for (const [pfad, typ] of [['/a.wasm', 'application/wasm'], ['/a.js', 'text/javascript'], ['/a.data', 'application/octet-stream'], ['/index.html', 'text/html']]) {
    const r = await Holen(pfad);
    assert.equal(r.status, 200, pfad);
    assert.ok(r.typ.startsWith(typ), `${pfad}: ${r.typ}`);
  }
});

test('a folder gives its index.html; a query is not part of the file', async () => {
  assert.equal((await Holen('/')).body, '<p>start');
  assert.equal((await Holen('/unter/')).body, 'u');
  assert.equal((await Holen('/index.html?lang=en&scale=2')).body, '<p>start');
});

test('nothing outside the site', async () => {
  for (const pfad of ['/../geheim.txt', '/%2e%2e/geheim.txt', '/unter/..%2f..%2fgeheim.txt', '/link/geheim.txt', '/a.js%00', '/%E0%A4%A', '/nichtda'])
    assert.equal((await Holen(pfad)).status, 404, pfad);
  assert.equal((await Holen('/a.js', 'POST')).status, 405);
});

test('counts the bytes sent', async () => {
  const vorher = server.bytes();
  await Holen('/a.wasm');
  assert.equal(server.bytes() - vorher, 4);
});
