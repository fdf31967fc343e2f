#!/usr/bin/env node
// Writes the pictograms listed in manifest.tsv to assets/icons/<id>.svg, plus
// the licence texts and a README, from the icon packages pinned in
// package.json. Run after `npm ci`:  node extract.mjs
//
// Every output is computed before anything is written, so a bad manifest row
// or a missing icon leaves assets/icons untouched.
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import {
  SETS,
  canonicalBody,
  manifestPath,
  outDir,
  readManifest,
  renderMismatch,
  toolDir,
  unsafeParts,
} from './manifest.mjs';

const require = createRequire(join(toolDir, 'package.json'));

function packageDir(pkg) {
  try {
    return dirname(require.resolve(`${pkg}/package.json`));
  } catch {
    throw new Error(`package ${pkg} is not installed: run "npm ci" in ${toolDir}`);
  }
}

function readJson(path) {
  return JSON.parse(readFileSync(path, 'utf8'));
}

// --- reading one icon from each set: { viewBox: [x, y, w, h], body } ---------

// Both Iconify sets (Fluent emoji, game icons) share one JSON layout.
function loadIconify(dir) {
  const set = readJson(join(dir, 'icons.json'));
  return (name) => {
    let icon = set.icons[name];
    const props = {};
    if (!icon) {
      // Aliases may chain and may add transformations on the way.
      let alias = set.aliases?.[name];
      for (let hops = 0; alias && !icon && hops < 10; hops++) {
        Object.assign(props, { ...alias, parent: undefined });
        icon = set.icons[alias.parent];
        alias = icon ? null : set.aliases?.[alias.parent];
      }
    }
    if (!icon) return null;
    const merged = { ...icon, ...Object.fromEntries(Object.entries(props).filter(([, v]) => v !== undefined)) };
    if (merged.rotate || merged.hFlip || merged.vFlip) {
      throw new Error(`icon "${name}" needs a rotation or flip, which this tool does not apply; pick another icon`);
    }
    const w = merged.width ?? set.width ?? 16;
    const h = merged.height ?? set.height ?? 16;
    return { viewBox: [merged.left ?? set.left ?? 0, merged.top ?? set.top ?? 0, w, h], body: merged.body };
  };
}

function loadMdi(dir) {
  return (name) => {
    const file = join(dir, 'svg', `${name}.svg`);
    if (!existsSync(file)) return null;
    const text = readFileSync(file, 'utf8');
    const m = text.match(/<svg\b([^>]*)>([\s\S]*)<\/svg>\s*$/);
    const vb = m && m[1].match(/\sviewBox="([^"]+)"/);
    if (!vb) throw new Error(`${file}: no <svg viewBox> root`);
    return { viewBox: vb[1].trim().split(/[\s,]+/).map(Number), body: m[2] };
  };
}

// --- turning a body into a standalone file ------------------------------------

// QtSvg (6.4 here) ignores <mask> and <clipPath>, so a drawing that relies on
// either looks different in the program than in any browser. The Fluent
// exports use both only in two ways that can be removed without changing a
// pixel; anything else is refused (see renderMismatch).

const attr = (attrs, name) => attrs.match(new RegExp(`\\s${name}="([^"]*)"`))?.[1];
const shapeKey = (attrs) =>
  [(attr(attrs, 'd') ?? '').trim().replace(/\s*[Zz]$/, ''), attr(attrs, 'fill-rule') ?? 'nonzero'].join('|');

// A clip whose only shape is the whole viewBox clips nothing.
function dropWholeViewClips(b, [x, y, w, h]) {
  const whole = new RegExp(`^<path\\b[^>]*\\sd="M${x} ${y}h${w}v${h}H${x}z"[^>]*/>$`);
  const ids = [];
  b = b.replace(/<clipPath\b[^>]*\sid="([^"]+)"[^>]*>([\s\S]*?)<\/clipPath>/g, (el, id, inner) => {
    if (!whole.test(inner.trim())) return el;
    ids.push(id);
    return '';
  });
  for (const id of ids) b = b.replace(new RegExp(`\\sclip-path="url\\(#${id}\\)"`, 'g'), '');
  return b.replace(/<defs>\s*<\/defs>/g, '');
}

// An "inside stroke": a black stroke masked by the very shapes that are
// already filled black. Within its own fill it adds nothing; unmasked (as Qt
// draws it) it doubles every line's width outwards and closes the gaps.
function dropInsideStrokes(b) {
  const outside = b.replace(/<(mask|clipPath)\b[\s\S]*?<\/\1>/g, '');
  if (/fill="#(?!000")|stroke="#(?!000")/.test(outside)) return b; // only safe when all paint is black
  const filled = new Set();
  for (const [, attrs] of outside.matchAll(/<path\b([^>]*)\/>/g)) {
    if (attr(attrs, 'fill') === '#000' && !attr(attrs, 'mask')) filled.add(shapeKey(attrs));
  }
  const redundant = new Set();
  for (const [, id, attrs, inner] of b.matchAll(/<mask\b[^>]*\sid="([^"]+)"([^>]*)>([\s\S]*?)<\/mask>/g)) {
    const paths = [...inner.matchAll(/<path\b([^>]*)\/>/g)].map((m) => m[1]);
    const white = (a) => (attr(a, 'fill') ?? attr(attrs, 'fill')) === '#fff';
    const onlyPaths = inner.replace(/<path\b[^>]*\/>/g, '').trim() === '';
    if (onlyPaths && paths.length && paths.every((a) => white(a) && filled.has(shapeKey(a)))) redundant.add(id);
  }
  if (!redundant.size) return b;
  b = b.replace(/<path\b([^>]*)\/>/g, (el, attrs) => (redundant.has(attr(attrs, 'mask')?.slice(5, -1)) ? '' : el));
  for (const id of redundant) {
    if (!b.includes(`url(#${id})`)) b = b.replace(new RegExp(`<mask\\b[^>]*\\sid="${id}"[\\s\\S]*?</mask>`), '');
  }
  return b;
}

function standalone(id, { viewBox, body }) {
  let b = body.trim().replace(/currentColor/g, '#000');
  b = dropInsideStrokes(dropWholeViewClips(b, viewBox));
  // Ids are prefixed with the file's own id so that two pictograms placed in
  // one document (the title picture is a collage of them) cannot collide.
  const ids = [...new Set([...b.matchAll(/\sid="([^"]+)"/g)].map((x) => x[1]))];
  ids.forEach((old, n) => {
    const esc = old.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const neu = `${id}-${n}`;
    b = b
      .replace(new RegExp(`(\\sid=")${esc}"`, 'g'), `$1${neu}"`)
      .replace(new RegExp(`url\\(#${esc}\\)`, 'g'), `url(#${neu})`)
      .replace(new RegExp(`(href=")#${esc}"`, 'g'), `$1#${neu}"`);
  });
  // SVG 1.1 renderers (Qt's among them) only follow xlink:href.
  let xlink = '';
  if (/\shref="#/.test(b)) {
    b = b.replace(/(\s)href="#/g, '$1xlink:href="#');
    xlink = ' xmlns:xlink="http://www.w3.org/1999/xlink"';
  }
  const [x, y, w, h] = viewBox;
  if (![x, y, w, h].every(Number.isFinite) || w <= 0 || h <= 0) throw new Error(`${id}: bad viewBox ${viewBox}`);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg"${xlink} width="${w}" height="${h}" viewBox="${x} ${y} ${w} ${h}" fill="#000">` +
    `${b}</svg>\n`
  );
}

// --- licences --------------------------------------------------------------

const MIT = (holder) => `MIT License

Copyright (c) ${holder}

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
`;

const CC_BY_3 = (info) => `${info.name}
${info.author.url ?? ''}

The icons taken from this set are the work of ${info.author.name} and its
contributors, licensed under the Creative Commons Attribution 3.0 Unported
licence (CC BY 3.0): https://creativecommons.org/licenses/by/3.0/
The set's own statement of its licence: ${info.license.url}

They are used here unchanged, apart from their colour being set to black.
`;

function packagedLicence(dir) {
  const name = readdirSync(dir).find((f) => /^licen[cs]e(\.(md|txt))?$/i.test(f));
  return name ? readFileSync(join(dir, name), 'utf8') : null;
}

function licenceText(dir, meta) {
  const own = packagedLicence(dir);
  const spdx = meta.license;
  if (spdx === 'Apache-2.0') {
    // The package's notice only names the licence; Apache-2.0 asks that its
    // full text travel with redistributed copies.
    const full = readFileSync(join(toolDir, 'Apache-2.0.txt'), 'utf8');
    return own ? `${own.trimEnd()}\n\n${'-'.repeat(78)}\n\n${full}` : full;
  }
  if (own) return own;
  if (spdx === 'CC-BY-3.0') {
    // The licence asks for the authors' credit and the licence's address
    // with every copy; the set's info.json names both.
    const info = readJson(join(dir, 'info.json'));
    if (!info.author?.name || !info.license?.url) throw new Error(`${meta.name}: info.json names no author or licence`);
    return CC_BY_3(info);
  }
  if (spdx === 'MIT') {
    const info = existsSync(join(dir, 'info.json')) ? readJson(join(dir, 'info.json')) : {};
    const holder = info.author?.name ?? (typeof meta.author === 'string' ? meta.author : meta.author?.name);
    if (!holder) throw new Error(`${meta.name}: no licence file and no author to name in the MIT notice`);
    return MIT(`${holder}.`);
  }
  throw new Error(`${meta.name}: no licence file, and no standard text known for "${spdx}"`);
}

// --- README ----------------------------------------------------------------

function readme(rows, sets) {
  const setLines = Object.entries(sets).map(
    ([key, s]) =>
      `| \`${key}\` | ${s.title} | \`${s.meta.name}\` ${s.meta.version} | ${s.meta.license} | \`${SETS[key].licenseFile}\` |`,
  );
  const fileLines = rows.map((r) => `| \`${r.id}.svg\` | \`${r.set}\` | \`${r.name}\` | ${r.shows} |`);
  return `# Pictograms

Generated by \`tools/icons/extract.mjs\` from \`tools/icons/manifest.tsv\`; do not edit by hand.

Each \`<id>.svg\` is a standalone SVG file with the icon's own viewBox, drawn in
black (\`#000\`) on a transparent ground, with no scripts and no external
references. Any ids inside a file are prefixed with the file's name. Clip
paths that cover the whole viewBox and strokes masked to lie inside their own
fill are left out, because they change nothing in the picture and QtSvg would
draw them wrongly; check.mjs refuses any other mask or clip path.

## Sources

| set | icon set | npm package | licence | licence text |
|---|---|---|---|---|
${setLines.join('\n')}

## Regenerating

Add or change rows in \`tools/icons/manifest.tsv\`, then:

    cd tools/icons && npm ci && node extract.mjs

\`node check.mjs\` (no packages needed) verifies that every row has its file and
that no two \`sym*\` pictograms draw the same thing.

## Files

| file | set | icon | what it shows |
|---|---|---|---|
${fileLines.join('\n')}
`;
}

// --- main ------------------------------------------------------------------

function main() {
  const rows = readManifest(manifestPath);
  const sets = {};
  for (const [key, s] of Object.entries(SETS)) {
    const dir = packageDir(s.pkg);
    const meta = readJson(join(dir, 'package.json'));
    sets[key] = {
      title: s.title,
      meta,
      lookup: key === 'mdi' ? loadMdi(dir) : loadIconify(dir),
      licence: licenceText(dir, meta),
    };
  }

  const outputs = new Map();
  const errors = [];
  for (const r of rows) {
    try {
      const icon = sets[r.set].lookup(r.name);
      if (!icon) throw new Error(`no icon "${r.name}" in ${r.set} ${sets[r.set].meta.version}`);
      const svg = standalone(r.id, icon);
      const bad = [...unsafeParts(svg), ...renderMismatch(svg)];
      if (bad.length) throw new Error(`refusing ${r.set}/${r.name}: ${bad.join(', ')}`);
      canonicalBody(svg); // must parse back as one root element
      outputs.set(`${r.id}.svg`, svg);
    } catch (e) {
      errors.push(`manifest.tsv:${r.line} ${r.id}: ${e.message}`);
    }
  }
  if (errors.length) {
    console.error(errors.join('\n'));
    console.error(`${errors.length} row(s) failed; nothing written.`);
    process.exit(1);
  }
  for (const [key, s] of Object.entries(sets)) outputs.set(SETS[key].licenseFile, s.licence);
  outputs.set('README.md', readme(rows, sets));

  mkdirSync(outDir, { recursive: true });
  // The folder holds exactly what the manifest lists: drop pictograms whose
  // rows were removed.
  for (const f of readdirSync(outDir)) {
    if (f.endsWith('.svg') && !outputs.has(f)) rmSync(join(outDir, f));
  }
  for (const [f, text] of outputs) writeFileSync(join(outDir, f), text);
  console.log(`wrote ${rows.length} pictograms to ${outDir}`);
}

try {
  main();
} catch (e) {
  console.error(e.message);
  process.exit(1);
}
