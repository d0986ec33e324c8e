// Runs a node test file (node --test) once the files it needs are there: else skipped with 77, or
// with HOLDEQ_WEB_PFLICHT=1 failed, as the browser tests do (node's own skip would pass silently).
//   node node_lauf.js [--braucht PATH]... -- FILE [NODE OPTIONS]...
'use strict';
const fs = require('fs');
const { spawnSync } = require('child_process');
const { Ueberspringen } = require('./umgebung');

const trenner = process.argv.indexOf('--');
if (trenner < 0 || trenner + 1 >= process.argv.length) {
  console.error('usage: node node_lauf.js [--braucht PATH]... -- FILE [NODE OPTIONS]...');
  process.exit(2);
}
const vorn = process.argv.slice(2, trenner);
for (let i = 0; i < vorn.length; i += 2) {
  if (vorn[i] !== '--braucht' || vorn[i + 1] === undefined) {
    console.error(`unknown argument ${vorn[i]}`);
    process.exit(2);
  }
  if (!fs.existsSync(vorn[i + 1])) Ueberspringen(`${vorn[i + 1]} is missing`);
}
const [datei, ...optionen] = process.argv.slice(trenner + 1);
const lauf = spawnSync(process.execPath, [...optionen, '--test', datei], { stdio: 'inherit' });
process.exit(lauf.status ?? 1);
