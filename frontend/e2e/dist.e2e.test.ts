// The program builds its asset table from dist/: it must hold exactly the planned files.
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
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
