// What the built main page fetches until its first screen is drawn, under the production policy:
// only the scripts the page names, every chunk asked for by the page itself while the main bundle
// is still on its way (so never by the running bundle, after the first paint), and the Turkish
// texts only when the page speaks Turkish.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";
import { DIST } from "./support/static_server";

const suite = use_page_suite();

/** The page's scripts and preloads outside the language templates, and those of the Turkish one. */
async function named_scripts() {
  const html = await readFile(join(DIST, "index.html"), "utf8");
  const turkish_template = /<template data-preload-language="tr">([\s\S]*?)<\/template>/;
  const preloads = (markup: string) =>
    Array.from(markup.matchAll(/<link\b[^>]*\brel="modulepreload"[^>]*\bhref="([^"]+)"/g), (match) => match[1] ?? "");
  const entry = /<script type="module"[^>]*\bsrc="([^"]+)"/.exec(html)?.[1] ?? "";
  return { entry, page: ["/boot.js", entry, ...preloads(html.replace(turkish_template, ""))], turkish: preloads(turkish_template.exec(html)?.[1] ?? "") };
}

describe("the main page's first screen", () => {
  it.each([
    ["English", "en", false],
    ["Turkish", "tr", true],
  ] as const)("in %s fetches what the page names, before the main bundle runs", async (_language, lang, with_turkish) => {
    const named = await named_scripts();
    expect(named.turkish).not.toEqual([]);
    const expected = [...named.page, ...(with_turkish ? named.turkish : [])].sort();

    suite.session = await open_session(suite.browser, { host: fixture_host(suite.fixture) });
    const { context, page, console_errors } = suite.session;
    await context.addInitScript(([key, prefs]) => localStorage.setItem(key, prefs), [PREFS_KEY, JSON.stringify({ lang, onboarded: true })] as const);
    const requested: string[] = [];
    page.on("request", (request) => {
      const path = new URL(request.url()).pathname;
      if (path.endsWith(".js")) requested.push(path);
    });
    // Held back, the main bundle cannot ask for anything: what is fetched meanwhile the page asked for.
    let release_entry = () => {};
    const entry_held = new Promise<void>((resolve) => (release_entry = resolve));
    await page.route(`**${named.entry}`, async (route) => {
      await entry_held;
      await route.continue();
    });
    await page.goto(`${suite.server.origin}/index.html`, { waitUntil: "commit" });
    await expect.poll(() => [...requested].sort()).toEqual(expected);
    release_entry();
    await page.waitForSelector(`html[lang='${lang}'] .pf-screen`);
    expect([...requested].sort()).toEqual(expected);
    expect(console_errors).toEqual([]);
  });
});
