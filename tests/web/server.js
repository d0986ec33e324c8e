// A static file server for the site under test: loopback only, a free port, the MIME types the
// page needs (a .wasm must be application/wasm for streaming compilation). Paths cannot leave
// the root. As a program: node server.js SITE [PORT] serves until stopped.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const kTypen = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.css': 'text/css; charset=utf-8',
  '.mo': 'application/octet-stream',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names inside root, or null when it would lead outside.
function Datei(root, urlPfad) {
  let pfad;
  try {
    pfad = decodeURIComponent(urlPfad.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (pfad.includes('\0')) return null;
  const voll = path.resolve(root, '.' + path.posix.normalize('/' + pfad));
  if (voll !== root && !voll.startsWith(root + path.sep)) return null;
  return voll;
}

// Starts serving root; resolves to {url, server, bytes(), close()}. bytes() counts the body bytes sent.
function Starten(root, port = 0) {
  const wurzel = fs.realpathSync(path.resolve(root));
  let gesendet = 0;
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405).end();
      return;
    }
    let datei = Datei(wurzel, req.url);
    if (datei && fs.existsSync(datei) && fs.statSync(datei).isDirectory()) datei = path.join(datei, 'index.html');
    let echt = null;
    try {
      echt = datei && fs.realpathSync(datei);
    } catch {}
    if (!echt || (echt !== wurzel && !echt.startsWith(wurzel + path.sep)) || !fs.statSync(echt).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const inhalt = fs.readFileSync(echt);
    res.writeHead(200, {
      'Content-Type': kTypen[path.extname(echt).toLowerCase()] || 'application/octet-stream',
      'Content-Length': inhalt.length,
      'Cache-Control': 'no-store',
    });
    if (req.method === 'GET') {
      gesendet += inhalt.length;
      res.end(inhalt);
    } else res.end();
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: p } = server.address();
      resolve({
        url: `http://127.0.0.1:${p}/`,
        server,
        bytes: () => gesendet,
        close: () => new Promise((r) => server.close(() => r())),
      });
    });
  });
}

module.exports = { Starten, Datei };

if (require.main === module) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node server.js SITE [PORT]');
    process.exit(2);
  }
  Starten(site, Number(port || 0)).then((s) => console.log(`serving ${site} on ${s.url}`));
}
