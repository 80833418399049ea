// @ts-check
// Prints the JavaScript that dist/index.html loads before its first paint (its scripts, module
// preloads and their static imports) with each file's size after Brotli at quality 11, against the
// budget. Run by hand after a build: node tooling/first_paint_js.mjs
import { readFileSync } from "node:fs";
import { posix } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";

const DIST = fileURLToPath(new URL("../dist", import.meta.url));
const BUDGET_BYTES = 150_000;

// A language's preloads wait in a template until the page speaks that language: a page in English
// fetches none of them.
const html = readFileSync(`${DIST}/index.html`, "utf8").replace(/<template\b[\s\S]*?<\/template>/g, "");
const entry_paths = [
  ...Array.from(html.matchAll(/<script\b[^>]*\bsrc="([^"]+)"/g), (match) => match[1]),
  ...Array.from(html.matchAll(/<link\b[^>]*\brel="modulepreload"[^>]*\bhref="([^"]+)"/g), (match) => match[1]),
];

/** Static imports only: `import(...)` loads later, on first use. */
const STATIC_IMPORT = /\bimport\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']([^"']+\.js)["']/g;

/** @type {Map<string, Buffer>} */
const files = new Map();
const pending = entry_paths.filter((path) => path !== undefined);
while (pending.length > 0) {
  const path = /** @type {string} */ (pending.shift());
  if (files.has(path)) continue;
  const body = readFileSync(`${DIST}${path}`);
  files.set(path, body);
  for (const [, target] of body.toString("utf8").matchAll(STATIC_IMPORT)) {
    if (target) pending.push(posix.resolve(posix.dirname(path), target));
  }
}

let raw_total = 0;
let brotli_total = 0;
for (const [path, body] of files) {
  const brotli = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  raw_total += body.length;
  brotli_total += brotli;
  console.log(`${path.padEnd(32)} ${String(body.length).padStart(8)} B ${String(brotli).padStart(8)} B brotli`);
}
const verdict = brotli_total <= BUDGET_BYTES ? "within" : "OVER";
console.log(`${"total".padEnd(32)} ${String(raw_total).padStart(8)} B ${String(brotli_total).padStart(8)} B brotli`);
console.log(`budget ${BUDGET_BYTES} B after Brotli: ${verdict} (${((brotli_total / BUDGET_BYTES) * 100).toFixed(1)} %)`);
