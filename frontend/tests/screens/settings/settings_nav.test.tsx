// @vitest-environment happy-dom
// The settings search box: a letter redraws only the box, the screen is searched once the typing
// pauses, and Enter or Escape act on what the box shows, not on the search applied before.
import { render } from "preact";
import { useState } from "preact/hooks";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SettingsNav } from "../../../src/screens/settings/SettingsNav";
import { SETTINGS_SECTIONS, type SectionId } from "../../../src/screens/settings/settings_sections";
import { SEARCH_PAUSE_MS } from "../../../src/ui/use_settled_value";

const ALL = SETTINGS_SECTIONS.map((section) => section.id);
// What the screen's sections would leave: "quiet" only the notifications, "cache" only the cache.
const LEFT_BY: Record<string, readonly SectionId[]> = { quiet: ["notifications"], cache: ["cache"] };

let mount: HTMLElement;
let searches: string[];
let jumps: SectionId[];

function Screen() {
  const [search, set_search] = useState("");
  const sections = search === "" ? ALL : (LEFT_BY[search] ?? []);
  const on_search = (text: string) => {
    searches.push(text);
    set_search(text);
  };
  return <SettingsNav matches={{ sections, search }} active="studios" onSearch={on_search} onJump={(id) => jumps.push(id)} />;
}

const box = () => mount.querySelector("input")!;

function type(text: string) {
  for (const letter of text) {
    act(() => {
      box().value += letter;
      box().dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => void vi.advanceTimersByTime(SEARCH_PAUSE_MS / 4));
  }
}

function press(key: string) {
  act(() => void box().dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true })));
}

const pause = () => act(() => void vi.advanceTimersByTime(SEARCH_PAUSE_MS));
const nav_titles = () => mount.querySelectorAll(".set-nav-btn").length;

beforeEach(() => {
  vi.useFakeTimers();
  searches = [];
  jumps = [];
  mount = document.createElement("div");
  document.body.append(mount);
  act(() => render(<Screen />, mount));
  searches = [];
});

afterEach(() => {
  act(() => render(null, mount));
  mount.remove();
  vi.useRealTimers();
});

describe("the settings search box", () => {
  it("searches the screen once the typing pauses, not at every letter", () => {
    type("quiet");
    expect(box().value).toBe("quiet");
    expect(searches).toEqual([]);
    expect(nav_titles()).toBe(ALL.length);
    pause();
    expect(searches).toEqual(["quiet"]);
    expect(nav_titles()).toBe(1);
  });

  it("Escape empties the box and shows every section at once", () => {
    type("quiet");
    pause();
    press("Escape");
    expect(box().value).toBe("");
    expect(searches.at(-1)).toBe("");
    expect(nav_titles()).toBe(ALL.length);
  });

  it("Enter jumps to the first section the typed search leaves, before the pause as after it", () => {
    type("cache");
    press("Enter");
    expect(searches).toEqual(["cache"]);
    expect(jumps).toEqual(["cache"]);
    pause();
    expect(jumps).toEqual(["cache"]);

    press("Enter");
    expect(jumps).toEqual(["cache", "cache"]);
  });
});
