// The program builds its asset table from dist/: it must hold exactly the planned files.
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { DIST, read_csp_file } from "./static_server";

const HASH = "[A-Za-z0-9_-]{8}";
const PLANNED = [
  "index.html",
  "card.html",
  "tray-menu.html",
  "boot.js",
  ...["main", "design", "card-api", "card", "menu", "fixture", "icons"].map((name) => `assets/${name}-${HASH}\\.js`),
  `assets/style-${HASH}\\.css`,
  `assets/appstore-${HASH}\\.svg`,
  `assets/googleplay-${HASH}\\.svg`,
  `assets/logo-mark-${HASH}\\.png`,
].map((pattern) => new RegExp(`^${pattern}$`));

describe("the built front end", () => {
  it("holds the fifteen files of the asset table beside the policy file", async () => {
    const files = (await readdir(DIST, { recursive: true, withFileTypes: true }))
      .filter((entry) => entry.isFile())
      .map((entry) => `${entry.parentPath.slice(DIST.length + 1)}/${entry.name}`.replace(/^\//, ""))
      .filter((file) => file !== "csp.json");
    expect(files).toHaveLength(PLANNED.length);
    for (const pattern of PLANNED) expect(files.filter((file) => pattern.test(file))).toHaveLength(1);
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
