// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { PrefsProvider } from "../../src/main/PrefsProvider";
import { PREFS_KEY, type PagePrefs } from "../../src/texts/prefs";
import { usePrefs, type PrefsValue } from "../../src/texts/prefs_context";

let mount: HTMLElement;
let seen: PrefsValue | undefined;

function Reader() {
  seen = usePrefs();
  return null;
}

function root_attributes() {
  const root = document.documentElement;
  // The root's language follows the drawn texts, not the preferences: the provider leaves it.
  return ["data-theme", "data-motion", "data-density"].map((name) => root.getAttribute(name));
}

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  localStorage.clear();
  seen = undefined;
});

afterEach(() => {
  render(null, mount);
  vi.unstubAllGlobals();
});

describe("the preferences context", () => {
  it("cannot be used outside its provider", () => {
    expect(() => render(h(Reader, null), mount)).toThrow("usePrefs outside PrefsContext");
  });

  it("offers the stored preferences and applies them to the document root at once", () => {
    localStorage.setItem(PREFS_KEY, '{"theme":"dark","lang":"tr","density":"compact"}');
    act(() => render(h(PrefsProvider, null, h(Reader, null)), mount));
    expect(seen?.prefs).toStrictEqual({ theme: "dark", motion: "system", lang: "tr", onboarded: false, density: "compact" });
    expect(root_attributes()).toEqual(["dark", null, "compact"]);
  });

  it("saves an update at once and applies it", () => {
    act(() => render(h(PrefsProvider, null, h(Reader, null)), mount));
    const next: PagePrefs = { theme: "light", motion: "reduce", lang: "en", onboarded: true };
    act(() => seen?.update(next));
    expect(JSON.parse(localStorage.getItem(PREFS_KEY) ?? "null")).toStrictEqual(next);
    expect(seen?.prefs).toStrictEqual(next);
    expect(root_attributes()).toEqual(["light", "reduce", null]);
  });

  it("keeps an update in effect when storage refuses to save it", () => {
    vi.stubGlobal("localStorage", {
      getItem: () => null,
      setItem: () => {
        throw new DOMException("full", "QuotaExceededError");
      },
    });
    act(() => render(h(PrefsProvider, null, h(Reader, null)), mount));
    act(() => seen?.update({ theme: "dark", motion: "system", lang: "tr", onboarded: false }));
    expect(seen?.prefs.theme).toBe("dark");
    expect(root_attributes()).toEqual(["dark", null, null]);
  });
});
