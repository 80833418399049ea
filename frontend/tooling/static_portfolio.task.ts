// Writes the static copy of the portfolio that the window benchmark draws beside the program: the
// built main page (dist/) in Debian's chromium under the page tests' host of the demo workspace as
// the benchmark starts the program on it, with the reads in the cache, at the program's window size;
// once the cards are drawn and the page has gone quiet, its DOM becomes one file without scripts
// (static_copy.ts). Not part of any test suite; `make bench-window` runs it, after `npm run build`:
//   STATIC_PORTFOLIO=PATH npx vitest run --config tooling/static_portfolio.config.ts
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, extname, resolve } from "node:path";
import { it } from "vitest";
import { CLOCK_START, calls_settled, launch_chromium, open_session } from "../e2e/support/browser";
import { build_fixture, fixture_host, type Fixture } from "../e2e/support/fixtures";
import { DIST, serve_dist } from "../e2e/support/static_server";
import { static_copy, type PageFiles } from "./static_copy";

// The main window's default size (src/config/app_config.cpp), which the benchmark's windows share.
const VIEWPORT = { width: 1200, height: 780 };
// The kinds of file the built pages hold besides their scripts and style sheet.
const MEDIA_TYPES: Record<string, string> = {
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

const OUTPUT = process.env["STATIC_PORTFOLIO"];

/** The built pages' files, by the path the server gives them. */
const dist_files: PageFiles = {
  text: (url) => readFileSync(resolve(DIST, `.${url.pathname}`), "utf8"),
  data_url: (url) => {
    const type = MEDIA_TYPES[extname(url.pathname)];
    if (!type) throw new Error(`the page names ${url.pathname}, a kind of file the copy does not know`);
    return `data:${type};base64,${readFileSync(resolve(DIST, `.${url.pathname}`)).toString("base64")}`;
  },
};

/**
 * The demo workspace as the program's first start on it has it: its folders linked to the demo
 * accounts, no studio made yet and no store's app list imported.
 */
function first_start(): Fixture {
  const fixture = build_fixture({ imported: false });
  const accounts = fixture.accounts.map((account) => ({ ...account, studio: null }));
  return { ...fixture, accounts, studios: [], workspace: { ...fixture.workspace, studios: [] } };
}

it("writes the static copy of the portfolio", async () => {
  if (!OUTPUT) throw new Error("STATIC_PORTFOLIO names no file to write");
  if (!existsSync(resolve(DIST, "index.html"))) throw new Error("dist/ holds no build: run `npm run build` first");
  const [browser, server] = await Promise.all([launch_chromium(), serve_dist()]);
  try {
    const session = await open_session(browser, { host: fixture_host(first_start()) });
    await session.context.clock.setFixedTime(CLOCK_START);
    await session.page.setViewportSize(VIEWPORT);
    const page_url = `${server.origin}/index.html`;
    await session.page.goto(page_url);
    await session.page.waitForSelector(".pf-card");
    await calls_settled(session);
    await session.page.waitForFunction(() => [...document.images].every((image) => image.complete));
    const html = await session.page.evaluate(() => {
      // What the user sees in a form control is its state, not its markup: the copy bakes it in.
      for (const input of document.querySelectorAll("input")) {
        input.toggleAttribute("checked", input.checked);
        input.setAttribute("value", input.value);
      }
      for (const option of document.querySelectorAll("option")) option.toggleAttribute("selected", option.selected);
      return document.documentElement.outerHTML;
    });
    if (session.console_errors.length > 0) throw new Error(`the page reported: ${session.console_errors.join("\n")}`);
    mkdirSync(dirname(resolve(OUTPUT)), { recursive: true });
    writeFileSync(resolve(OUTPUT), static_copy(html, page_url, dist_files));
  } finally {
    await Promise.all([browser.close(), server.close()]);
  }
}, 120_000);
