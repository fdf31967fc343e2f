// Shared by extract.mjs and check.mjs: the manifest format and the rules every
// written SVG file must satisfy.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const toolDir = dirname(fileURLToPath(import.meta.url));
export const repoDir = resolve(toolDir, '..', '..');
export const outDir = join(repoDir, 'assets', 'icons');
export const manifestPath = join(toolDir, 'manifest.tsv');

export const SETS = {
  'fluent-emoji-high-contrast': {
    pkg: '@iconify-json/fluent-emoji-high-contrast',
    title: 'Microsoft Fluent Emoji High Contrast',
    licenseFile: 'LICENSE-fluent-emoji-high-contrast.txt',
  },
  'game-icons': {
    pkg: '@iconify-json/game-icons',
    title: 'Game Icons',
    licenseFile: 'LICENSE-game-icons.txt',
  },
  mdi: {
    pkg: '@mdi/svg',
    title: 'Material Design Icons',
    licenseFile: 'LICENSE-mdi.txt',
  },
};

const HEADER = ['id', 'set', 'icon-name', 'what it shows'];
const ID_RE = /^[a-z0-9]+(-[a-z0-9]+)*$/;

// Returns the rows in file order; throws with file:line on any malformed row,
// so a typo never silently drops an icon.
export function readManifest(path = manifestPath) {
  const lines = readFileSync(path, 'utf8').split('\n');
  const rows = [];
  const seen = new Map();
  lines.forEach((raw, i) => {
    const where = `${path}:${i + 1}`;
    const line = raw.replace(/\r$/, '');
    if (line.trim() === '' || line.startsWith('#')) return;
    const cols = line.split('\t');
    if (i === 0 && cols.join('\t') === HEADER.join('\t')) return;
    if (cols.length !== 4) throw new Error(`${where}: expected 4 tab-separated columns, got ${cols.length}`);
    const [id, set, name, shows] = cols.map((c) => c.trim());
    if (!ID_RE.test(id)) throw new Error(`${where}: id "${id}" is not lower-case ascii words joined by "-"`);
    if (!SETS[set]) throw new Error(`${where}: unknown set "${set}" (known: ${Object.keys(SETS).join(', ')})`);
    if (!/^[a-z0-9-]+$/.test(name)) throw new Error(`${where}: icon name "${name}" is not a plain icon name`);
    if (!shows) throw new Error(`${where}: the description column is empty`);
    if (seen.has(id)) throw new Error(`${where}: id "${id}" already used on line ${seen.get(id)}`);
    seen.set(id, i + 1);
    rows.push({ id, set, name, shows, line: i + 1 });
  });
  if (rows.length === 0) throw new Error(`${path}: no rows`);
  return rows;
}

// Anything that could run code or pull in another resource when the file is
// rendered. The icon sets carry none of it today; this keeps it that way.
const FORBIDDEN = [
  [/<script/i, 'script element'],
  [/<foreignObject/i, 'foreignObject element'],
  [/<image/i, 'image element'],
  [/<style/i, 'style element'],
  [/\son[a-z]+\s*=/i, 'event handler attribute'],
  [/href\s*=\s*"(?!#)/i, 'external href'],
  [/url\(\s*(?!#)/i, 'external url()'],
  [/@import/i, '@import'],
  [/javascript:/i, 'javascript: URL'],
  [/currentColor/, 'unresolved currentColor'],
];

export function unsafeParts(svg) {
  return FORBIDDEN.filter(([re]) => re.test(svg)).map(([, what]) => what);
}

// QtSvg (6.4 here) ignores masks and clip paths: a file that needs them would
// look different in the program than in a browser.
export function renderMismatch(svg) {
  return [
    [/<mask\b|\smask="/, 'uses a mask'],
    [/<clipPath\b|\sclip-path="/, 'uses a clip path'],
  ]
    .filter(([re]) => re.test(svg))
    .map(([, what]) => `${what}, which QtSvg ignores`);
}

// The drawing inside the root element with local ids renamed in order of
// appearance, so two files that draw the same thing compare equal even though
// each file carries ids prefixed with its own name.
export function canonicalBody(svg) {
  const m = svg.match(/^\s*<svg\b[^>]*>([\s\S]*)<\/svg>\s*$/);
  if (!m) throw new Error('not a single <svg> root element');
  let body = m[1];
  const ids = [...body.matchAll(/\sid="([^"]+)"/g)].map((x) => x[1]);
  ids.forEach((id, n) => {
    const esc = id.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    body = body
      .replace(new RegExp(`\\sid="${esc}"`, 'g'), ` id="#${n}"`)
      .replace(new RegExp(`url\\(#${esc}\\)`, 'g'), `url(##${n})`)
      .replace(new RegExp(`href="#${esc}"`, 'g'), `href="##${n}"`);
  });
  return body.replace(/\s+/g, ' ').trim();
}
