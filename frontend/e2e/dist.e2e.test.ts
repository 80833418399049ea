// The program builds its asset table from dist/: it must hold exactly the planned files.
import { readdir, readFile } from "node:fs/promises";
import { join, posix } from "node:path";
import { describe, expect, it } from "vitest";
import { DIST, read_csp_file } from "./support/static_server";

const HASH = "[A-Za-z0-9_-]{8}";
const PLANNED = [
  "index.html",
  "card.html",
  "tray-menu.html",
  "boot.js",
  ...["main", "design", "shared", "screens", "card-api", "card", "menu", "fixture", "icons", "turkish"].map((name) => `assets/${name}-${HASH}\\.js`),
  `assets/style-${HASH}\\.css`,
  `assets/logo-mark-${HASH}\\.png`,
].map((pattern) => new RegExp(`^${pattern}$`));
// The store marks ship with the first screen the bundles hold that draws a store badge.
const STORE_MARKS = [`assets/appstore-${HASH}\\.svg`, `assets/googleplay-${HASH}\\.svg`].map((pattern) => new RegExp(`^${pattern}$`));
// Every main-window screen but the portfolio, and the welcome guide, is a chunk of its own, named
// after its component.
const SCREEN_CHUNK = new RegExp(`^assets/[A-Z][A-Za-z]*-${HASH}\\.js$`);

/** Static imports only: `import(...)` loads on first use. */
const STATIC_IMPORT = /\bimport\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']([^"']+\.js)["']/g;

/** The chunks `start` ("/assets/x.js") loads before it runs: itself and its static imports, transitively. */
async function static_closure(start: string): Promise<Set<string>> {
  const found = new Set<string>();
  const pending = [start];
  for (let path = pending.pop(); path !== undefined; path = pending.pop()) {
    if (found.has(path)) continue;
    found.add(path);
    const text = await readFile(join(DIST, path), "utf8");
    for (const [, target = ""] of text.matchAll(STATIC_IMPORT)) pending.push(posix.resolve(posix.dirname(path), target));
  }
  return found;
}

const module_preloads = (html: string) =>
  Array.from(html.matchAll(/<link\b[^>]*\brel="modulepreload"[^>]*\bhref="([^"]+)"/g), (match) => match[1] ?? "").sort();

describe("the built front end", () => {
  it("holds the planned files of the asset table and the screens' chunks beside the policy file", async () => {
    const files = (await readdir(DIST, { recursive: true, withFileTypes: true }))
      .filter((entry) => entry.isFile())
      .map((entry) => `${entry.parentPath.slice(DIST.length + 1)}/${entry.name}`.replace(/^\//, ""))
      .filter((file) => file !== "csp.json");
    const screens = files.filter((file) => SCREEN_CHUNK.test(file));
    expect(screens).toContainEqual(expect.stringMatching(/^assets\/DependenciesScreen-/));
    const marks = files.filter((file) => STORE_MARKS.some((pattern) => pattern.test(file)));
    expect([0, STORE_MARKS.length]).toContain(marks.length);
    expect(files).toHaveLength(PLANNED.length + screens.length + marks.length);
    for (const pattern of PLANNED) expect(files.filter((file) => pattern.test(file))).toHaveLength(1);
  });

  it("has no chunk that imports the main bundle back, so a failed main bundle fails once", async () => {
    const assets = join(DIST, "assets");
    const chunks = (await readdir(assets)).filter((file) => file.endsWith(".js"));
    const main = chunks.find((file) => file.startsWith("main-"));
    for (const chunk of chunks) {
      const text = await readFile(join(assets, chunk), "utf8");
      expect(text.includes(`./${main}`), `${chunk} imports ${main}`).toBe(false);
    }
  });

  it("preloads what the portfolio loads with the main page, and the Turkish texts only in a template for the boot script", async () => {
    const html = await readFile(join(DIST, "index.html"), "utf8");
    const TURKISH_TEMPLATE = /<template data-preload-language="tr">([\s\S]*?)<\/template>/;
    const page_links = module_preloads(html.replace(TURKISH_TEMPLATE, ""));
    const turkish_links = module_preloads(TURKISH_TEMPLATE.exec(html)?.[1] ?? "");
    const entry = /<script type="module"[^>]*\bsrc="([^"]+)"/.exec(html)?.[1] ?? "";
    const chunks = (await readdir(join(DIST, "assets"))).filter((file) => file.endsWith(".js")).map((file) => `/assets/${file}`);
    // The chunk that draws the portfolio's screen is the one that names its class.
    const portfolio: string[] = [];
    for (const chunk of chunks) if (/[`"']pf-screen[`"']/.test(await readFile(join(DIST, chunk), "utf8"))) portfolio.push(chunk);
    expect(portfolio).toHaveLength(1);
    const turkish = chunks.filter((chunk) => /^\/assets\/turkish-/.test(chunk));
    expect(turkish).toHaveLength(1);

    const first_screen = new Set([...(await static_closure(entry)), ...(await static_closure(portfolio[0] ?? ""))]);
    first_screen.delete(entry);
    expect(page_links).toEqual([...first_screen].sort());
    const turkish_only = [...(await static_closure(turkish[0] ?? ""))].filter((chunk) => !first_screen.has(chunk) && chunk !== entry);
    expect(turkish_links).toEqual(turkish_only.sort());
    expect(turkish_links).not.toEqual([]);
    expect(html.indexOf("<template")).toBeLessThan(html.indexOf('<script src="/boot.js">'));
  });

  it("gives the menu panel page its own bundle and the shared chunks only, never the main bundle", async () => {
    const html = await readFile(join(DIST, "tray-menu.html"), "utf8");
    const chunks = Array.from(html.matchAll(/assets\/([a-z-]+)-[A-Za-z0-9_-]{8}\.(?:js|css)/g), (match) => match[1]).sort();
    expect(chunks).toEqual(["design", "icons", "menu", "style"]);
  });

  it("lists every page in the policy file, none with inline code", async () => {
    const csp = await read_csp_file();
    expect(csp.pages).toEqual({
      "/index.html": { scripts: [], styles: [] },
      "/card.html": { scripts: [], styles: [] },
      "/tray-menu.html": { scripts: [], styles: [] },
    });
  });
});
