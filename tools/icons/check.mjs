#!/usr/bin/env node
// Verifies assets/icons against manifest.tsv without needing the icon
// packages: every row has its file, each file is a safe standalone SVG, no
// stray pictograms lie beside them, and the 48 symbols are 48 different
// drawings (a player must never see two alike). Exit status 1 on any fault.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { SETS, canonicalBody, outDir, readManifest, renderMismatch, unsafeParts } from './manifest.mjs';

// Symbols that no icon set has, drawn by the program itself: 20, the cobra
// with its hood spread, and 30, the drink can.
const DRAWN = new Set([20, 30]);
const SYMBOLS = 48;

function check() {
  const faults = [];
  let rows;
  try {
    rows = readManifest();
  } catch (e) {
    return [e.message];
  }

  const symIds = rows.map((r) => r.id).filter((id) => /^sym\d/.test(id));
  for (let s = 1; s <= SYMBOLS; s++) {
    const prefix = `sym${String(s).padStart(2, '0')}-`;
    const n = symIds.filter((id) => id.startsWith(prefix)).length;
    const want = DRAWN.has(s) ? 0 : 1;
    if (n !== want) faults.push(`manifest: symbol ${s} has ${n} rows (want ${want} starting "${prefix}")`);
  }
  if (symIds.length !== SYMBOLS - DRAWN.size)
    faults.push(`manifest: ${symIds.length} sym* rows, want ${SYMBOLS - DRAWN.size}`);

  const bodies = new Map();
  for (const r of rows) {
    const file = join(outDir, `${r.id}.svg`);
    if (!existsSync(file)) {
      faults.push(`${r.id}: ${file} missing (run extract.mjs)`);
      continue;
    }
    const svg = readFileSync(file, 'utf8');
    let body;
    try {
      body = canonicalBody(svg);
    } catch (e) {
      faults.push(`${r.id}: ${e.message}`);
      continue;
    }
    if (!/^\s*<svg\b[^>]*\sviewBox="[^"]+"/.test(svg)) faults.push(`${r.id}: root element has no viewBox`);
    const bad = [...unsafeParts(svg), ...renderMismatch(svg)];
    if (bad.length) faults.push(`${r.id}: ${bad.join(', ')}`);
    if (/^sym\d/.test(r.id)) {
      const other = bodies.get(body);
      if (other) faults.push(`${r.id}: draws the same as ${other}`);
      else bodies.set(body, r.id);
    }
  }

  const listed = new Set(rows.map((r) => `${r.id}.svg`));
  if (existsSync(outDir)) {
    for (const f of readdirSync(outDir)) {
      if (f.endsWith('.svg') && !listed.has(f)) faults.push(`${f}: not in manifest.tsv`);
    }
  }
  for (const f of [...Object.values(SETS).map((s) => s.licenseFile), 'README.md']) {
    if (!existsSync(join(outDir, f))) faults.push(`${f}: missing`);
  }
  return faults;
}

const faults = check();
if (faults.length) {
  console.error(faults.join('\n'));
  console.error(`icons: ${faults.length} fault(s)`);
  process.exit(1);
}
console.log('icons: ok');
