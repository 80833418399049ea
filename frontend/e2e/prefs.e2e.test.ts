// The main page's language, theme, motion and density, as a user sets them through the stored
// preferences, and the design tokens the style sheet derives from the root's attributes.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_session, type PageSession } from "./support/browser";
import { use_page_suite } from "./support/page_suite";
import { PERMISSION_TABLE } from "./support/permission_table";
import { install_scripted_host } from "./support/scripted_host";
import { axe_violations } from "./support/axe";


const suite = use_page_suite();

async function open_main_page(): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host: { label: "main", permissions: PERMISSION_TABLE } });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector("html[data-booted='1']");
  return suite.session;
}

const ROOT_ATTRIBUTES = ["lang", "data-theme", "data-motion", "data-density"] as const;

function root_attributes(page: Page) {
  return page.evaluate(
    (names) => Object.fromEntries(names.map((name) => [name, document.documentElement.getAttribute(name)])),
    ROOT_ATTRIBUTES,
  );
}

/** Each property applied to a fresh element under the root, read back as the browser computes it. */
function computed(page: Page, declarations: [property: string, value: string][]): Promise<string[]> {
  return page.evaluate((list) => {
    return list.map(([property, value]) => {
      const probe = document.createElement("div");
      probe.style.setProperty(property, value);
      document.body.append(probe);
      const result = getComputedStyle(probe).getPropertyValue(property);
      probe.remove();
      return result;
    });
  }, declarations);
}

const LIGHT_BG = "rgb(246, 247, 249)";
const DARK_BG = "rgb(10, 15, 26)";

describe("the main page's preferences", () => {
  it("switches language and theme through the stored preferences", async () => {
    const { page, calls, console_errors } = await open_main_page();
    const steps = [
      [null, { lang: "en" }, "Skip to content", LIGHT_BG],
      [
        { theme: "dark", motion: "reduce", lang: "tr", density: "compact" },
        { lang: "tr", "data-theme": "dark", "data-motion": "reduce", "data-density": "compact" },
        "İçeriğe geç",
        DARK_BG,
      ],
      [{ theme: "light", lang: "en", density: "comfortable" }, { lang: "en", "data-theme": "light" }, "Skip to content", LIGHT_BG],
    ] as const;
    for (const [stored, attributes, skip_text, background] of steps) {
      if (stored) {
        await page.evaluate(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, JSON.stringify(stored)] as const);
        await page.reload();
        await page.waitForSelector("html[data-booted='1']");
      }
      const expected = Object.fromEntries(ROOT_ATTRIBUTES.map((name) => [name, null]));
      expect(await root_attributes(page)).toEqual({ ...expected, ...attributes });
      expect(await page.locator(".skip-link").textContent()).toBe(skip_text);
      expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe(background);
    }
    expect((await calls()).filter((call) => call.refused)).toEqual([]);
    expect(console_errors).toEqual([]);
  });

  it("follows a Turkish browser while the language preference is the system's", async () => {
    const context = await suite.browser.newContext({ locale: "tr-TR" });
    await context.addInitScript(install_scripted_host, { label: "main" });
    try {
      const page = await context.newPage();
      await page.goto(`${suite.server.origin}/index.html`);
      await page.waitForSelector("html[data-booted='1']");
      expect(await page.evaluate(() => document.documentElement.lang)).toBe("tr");
      expect(await page.locator(".skip-link").textContent()).toBe("İçeriğe geç");
    } finally {
      await context.close();
    }
  });

  it("takes a stored text that is no preferences record as the defaults", async () => {
    const { page, console_errors } = await open_main_page();
    await page.evaluate((key) => localStorage.setItem(key, "[1, 2"), PREFS_KEY);
    await page.reload();
    await page.waitForSelector("html[data-booted='1']");
    expect(await root_attributes(page)).toEqual({ lang: "en", "data-theme": null, "data-motion": null, "data-density": null });
    expect(console_errors).toEqual([]);
  });
});

// token: [light, dark]
const THEME_COLOURS: Record<string, [string, string]> = {
  "--bg": ["#f6f7f9", "#0a0f1a"],
  "--bg-sunken": ["#eef1f5", "#080c16"],
  "--surface": ["#ffffff", "#111827"],
  "--surface-2": ["#f9fafb", "#0e1522"],
  "--hover": ["#f1f4f8", "#172133"],
  "--ink": ["#0b1220", "#f3f6fb"],
  "--ink-2": ["#2b3648", "#d3dbe7"],
  "--muted": ["#455066", "#a9b5c7"],
  "--faint": ["#8a95a8", "#6b788d"],
  "--line": ["#e4e7ec", "#1e2838"],
  "--line-2": ["#d2d7e0", "#2b374b"],
  "--accent": ["#3f35c2", "#b4bcff"],
  "--accent-solid": ["#5b55e8", "#8189f8"],
  "--accent-ink": ["#ffffff", "#0a0f1a"],
  "--accent-soft": ["#eef0ff", "#1b1f45"],
  "--accent-line": ["#c7cbfa", "#3a3f86"],
  "--focus": ["#5b55e8", "#9aa2ff"],
  "--ok-bg": ["#e3f7ea", "#0c2c1b"],
  "--ok-ink": ["#11502b", "#9ff0bf"],
  "--ok-solid": ["#1f9d55", "#34c172"],
  "--warn-bg": ["#fff3d6", "#33230a"],
  "--warn-ink": ["#6b3a06", "#ffd88a"],
  "--warn-solid": ["#d68a0c", "#eba22f"],
  "--bad-bg": ["#ffe6ea", "#3a0f1c"],
  "--bad-ink": ["#7f1230", "#ffb3c2"],
  "--bad-solid": ["#e0355b", "#f2557a"],
  "--info-bg": ["#e2f2fd", "#0b2a40"],
  "--info-ink": ["#0b4467", "#a6dcff"],
  "--info-solid": ["#1689d0", "#3aa7ec"],
  "--neutral-bg": ["#eef1f5", "#1a2333"],
  "--neutral-ink": ["#2b3648", "#d3dbe7"],
  "--neutral-solid": ["#9aa4b5", "#6b788d"],
  "--illo-1": ["#eef0ff", "#181d3d"],
  "--illo-2": ["#dfe3ff", "#232a5a"],
  "--illo-line": ["#5b55e8", "#8f97ff"],
  "--illo-soft": ["#c9d0dc", "#334058"],
  "--code-bg": ["#0e1526", "#060a13"],
  "--code-ink": ["#dbe3f0", "#dbe3f0"],
  "--scrim": ["rgba(15, 20, 32, .38)", "rgba(2, 4, 10, .6)"],
  "--ds-raised": ["#ffffff", "#151d2e"],
  "--ds-page": ["#f6f7f9", "#0a0f1a"],
  "--ds-stroke-2": ["#d2d7e0", "#2b374b"],
};

const THEME_SHADOWS: Record<string, [string, string]> = {
  "--shadow-1": ["0 1px 2px rgba(16, 24, 40, .05)", "0 1px 2px rgba(0, 0, 0, .4)"],
  "--shadow-2": [
    "0 1px 2px rgba(16, 24, 40, .06), 0 8px 24px -12px rgba(16, 24, 40, .16)",
    "0 1px 2px rgba(0, 0, 0, .45), 0 12px 32px -16px rgba(0, 0, 0, .7)",
  ],
  "--shadow-3": [
    "0 2px 6px rgba(16, 24, 40, .08), 0 24px 64px -16px rgba(16, 24, 40, .28)",
    "0 2px 8px rgba(0, 0, 0, .5), 0 30px 80px -20px rgba(0, 0, 0, .8)",
  ],
  "--ds-e3": [
    "0 2px 6px rgba(16, 24, 40, .08), 0 24px 64px -16px rgba(16, 24, 40, .28)",
    "0 2px 8px rgba(0, 0, 0, .5), 0 30px 80px -20px rgba(0, 0, 0, .8)",
  ],
};

/** Every theme token as the style sheet resolves it beside the value it should have, in the given set. */
function theme_declarations(set: 0 | 1): { tokens: [string, string][]; wanted: [string, string][] } {
  const tokens: [string, string][] = [];
  const wanted: [string, string][] = [];
  for (const [token, values] of Object.entries(THEME_COLOURS)) {
    tokens.push(["background-color", `var(${token})`]);
    wanted.push(["background-color", values[set]]);
  }
  for (const [token, values] of Object.entries(THEME_SHADOWS)) {
    tokens.push(["box-shadow", `var(${token})`]);
    wanted.push(["box-shadow", values[set]]);
  }
  return { tokens, wanted };
}

describe("the design tokens", () => {
  it.each([
    ["data-theme light", "light", "light", 0],
    ["data-theme dark", "dark", "light", 1],
    ["the system's dark scheme", null, "dark", 1],
    ["the system's light scheme", null, "light", 0],
    ["data-theme light on a dark system", "light", "dark", 0],
    ["data-theme dark on a light system", "dark", "light", 1],
  ] as const)("take their theme from %s", async (_case, theme, scheme, set) => {
    const { page } = await open_main_page();
    await page.emulateMedia({ colorScheme: scheme });
    await page.evaluate((value) => {
      if (value) document.documentElement.setAttribute("data-theme", value);
    }, theme);
    const { tokens, wanted } = theme_declarations(set);
    const names = [...Object.keys(THEME_COLOURS), ...Object.keys(THEME_SHADOWS)];
    const got = await computed(page, tokens);
    const expected = await computed(page, wanted);
    expect(Object.fromEntries(names.map((name, i) => [name, got[i]]))).toEqual(
      Object.fromEntries(names.map((name, i) => [name, expected[i]])),
    );
    const color_scheme = await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme);
    expect(color_scheme).toBe(theme ?? "light dark");
  });

  it.each([
    ["light", "light", 62, 0.16, 0.07],
    ["dark", "light", 58, 0.26, 0.1],
    [null, "dark", 58, 0.26, 0.1],
  ] as const)("give a tint per hue with data-theme %s on a %s system", async (theme, scheme, lightness, a1, a2) => {
    const { page } = await open_main_page();
    await page.emulateMedia({ colorScheme: scheme });
    await page.evaluate((value) => {
      if (value) document.documentElement.setAttribute("data-theme", value);
    }, theme);
    // The page's policy refuses style attributes written as text; scripts set styles through the CSSOM.
    const tinted = await page.evaluate(() => {
      const tinted_element = document.createElement("div");
      tinted_element.style.setProperty("--tint-h", "120");
      const child = document.createElement("span");
      tinted_element.append(child);
      document.body.append(tinted_element);
      const read = (element: HTMLElement, token: string) => {
        element.style.setProperty("color", `var(${token})`);
        return getComputedStyle(element).color;
      };
      return [
        read(tinted_element, "--tint"),
        read(tinted_element, "--tint-wash"),
        read(tinted_element, "--tint-wash-2"),
        read(child, "--tint"),
        read(document.body, "--tint"),
      ];
    });
    const expected = await computed(page, [
      ["color", `hsl(120 78% ${lightness}%)`],
      ["color", `hsl(120 78% ${lightness}% / ${a1})`],
      ["color", `hsl(120 78% ${lightness}% / ${a2})`],
      ["color", `hsl(120 78% ${lightness}%)`],
      ["color", `hsl(245 78% ${lightness}%)`],
    ]);
    expect(tinted).toEqual(expected);
  });

  it.each([
    ["no request", null, "no-preference", ["0.16s", "running", "-2px", "smooth"]],
    ["the system's request", null, "reduce", ["0s", "paused", "0px", "auto"]],
    ["data-motion reduce", "reduce", "no-preference", ["0s", "paused", "0px", "smooth"]],
  ] as const)("still motion on %s", async (_case, motion, reduced, expected) => {
    const { page } = await open_main_page();
    await page.emulateMedia({ reducedMotion: reduced });
    await page.evaluate((value) => {
      if (value) document.documentElement.setAttribute("data-motion", value);
    }, motion);
    const values = await computed(page, [
      ["transition-duration", "var(--speed)"],
      ["animation-play-state", "var(--endless)"],
      ["margin-top", "var(--lift)"],
    ]);
    const scrolling = await page.evaluate(() => getComputedStyle(document.getElementById("content")!).scrollBehavior);
    expect([...values, scrolling]).toEqual(expected);
  });

  it.each([
    [null, "1px", "13px"],
    ["compact", "5px 8px", "12.5px"],
  ] as const)("pad table cells for data-density %s", async (density, padding, size) => {
    const { page } = await open_main_page();
    const cell = await page.evaluate(
      ([value]) => {
        if (value) document.documentElement.setAttribute("data-density", value);
        const table = document.createElement("table");
        table.innerHTML = "<tbody><tr><td>x</td></tr></tbody>";
        document.body.append(table);
        const style = getComputedStyle(table.querySelector("td")!);
        return [style.padding, style.fontSize];
      },
      [density],
    );
    expect(cell).toEqual([padding, size]);
  });
});

describe("accessibility of the main page", () => {
  it.each(["light", "dark"])("has no axe-core violations in the %s theme", async (theme) => {
    const { page } = await open_main_page();
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, JSON.stringify({ theme })] as const);
    await page.reload();
    await page.waitForSelector(`html[data-theme='${theme}']`);
    // The page's policy refuses inline scripts, and a script tag is one; evaluation is not.
    const violations = await axe_violations(page);
    expect(violations).toEqual([]);
  });
});
