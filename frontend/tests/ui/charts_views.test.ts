// @vitest-environment happy-dom
import { h, render, type ComponentChild } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { name_hue } from "../../src/lib/names";
import { AppHero, type AppHeroProps } from "../../src/ui/AppHero";
import { call_to_action } from "../../src/ui/call_to_action";
import { ReadControl } from "../../src/ui/ReadControl";
import { RoundMeter } from "../../src/ui/RoundMeter";
import { Sparkline } from "../../src/ui/Sparkline";
import { ios, play } from "../support/release_entries";

let mount: HTMLElement;

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  vi.restoreAllMocks();
});

function show(node: ComponentChild): void {
  act(() => render(node, mount));
}

const find = <T extends Element = HTMLElement>(selector: string) => mount.querySelector<T>(selector);

describe("ReadControl", () => {
  it("refreshes with force on a press and carries the data state", () => {
    const refresh = vi.fn();
    show(h(ReadControl, { state: { loading: false, data: {}, justNow: true, refresh } }));
    expect(find(".read-control")?.dataset.state).toBe("ok");
    expect(find(".read-stamp")?.textContent).toBe("read just now");
    act(() => find<HTMLButtonElement>("button")!.click());
    expect(refresh).toHaveBeenCalledWith(true);
  });

  it("is disabled, busy and spinning while loading, and names a given label", () => {
    show(h(ReadControl, { state: { loading: true, refresh: vi.fn() }, label: "Read the stores" }));
    const button = find<HTMLButtonElement>("button")!;
    expect(button.disabled).toBe(true);
    expect(button.getAttribute("aria-busy")).toBe("true");
    expect(button.textContent).toBe("Read the stores");
    expect(find(".icon")?.getAttribute("class")).toContain("spin");
    expect(find(".read-stamp")?.textContent).toBe("Reading…");
  });
});

describe("RoundMeter", () => {
  it.each<[number, string, boolean]>([
    [0.42, "42", true],
    [1.7, "100", true],
    [-0.2, "0", false],
    [0, "0", false],
  ])("shows %d as %s of 100", (value, now, filled) => {
    show(h(RoundMeter, { value, label: "Rollout" }));
    expect(find("[role=meter]")?.getAttribute("aria-valuenow")).toBe(now);
    expect(find(".round-meter-fill") !== null).toBe(filled);
  });
});

describe("Sparkline hover by keyboard", () => {
  beforeEach(() => {
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(200);
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(60);
  });

  const values = [0.004, 0.012, 0.008];
  const dates = ["2026-03-01", "2026-03-02", "2026-03-03"];

  function key(name: string): void {
    act(() => {
      find(".spark")!.dispatchEvent(new KeyboardEvent("keydown", { key: name, bubbles: true }));
    });
  }

  it("steps through the values and hides on Escape", () => {
    show(h(Sparkline, { values, dates, threshold: 0.0109, label: "Crash rate" }));
    expect(find(".spark")?.tabIndex).toBe(0);
    expect(find(".spark-tip")).toBeNull();
    key("ArrowLeft");
    // The year shows only outside the current one.
    expect(find(".spark-tip-date")?.textContent).toMatch(/^Mar 3\b/);
    expect(find(".spark-tip-value")?.textContent).toBe("0.80%");
    key("ArrowLeft");
    expect(find(".spark-tip-value")?.textContent).toBe("1.20%");
    expect(find(".spark-dot")?.getAttribute("r")).toBe("3.5");
    key("Escape");
    expect(find(".spark-tip")).toBeNull();
  });

  it.each([
    ["compact", { values, dates, compact: true }],
    ["without dates", { values }],
    ["with dates of another count", { values, dates: dates.slice(1) }],
  ])("does not take the focus %s", (_, props) => {
    show(h(Sparkline, props));
    expect(find(".spark")?.hasAttribute("tabindex")).toBe(false);
  });

  it("draws an empty box without values", () => {
    show(h(Sparkline, { values: [] }));
    expect(find(".spark.empty svg")).toBeNull();
  });
});

describe("AppHero", () => {
  const releases = [ios("2.0", "live"), play("2.1", "rollout", { fraction: 0.2 })];
  const props = (more: Partial<AppHeroProps> = {}): AppHeroProps => ({
    name: "Star Run",
    releases,
    stores: { ios: true, android: true },
    action: call_to_action({ attention: [], releases, hasFolder: true, nextVersion: "2.1" }),
    onAction: vi.fn(),
    nextVersion: "2.1",
    ...more,
  });

  it("is tinted by the name's hue without an icon and labelled with the name", () => {
    show(h(AppHero, props()));
    const hero = find("section.hero")!;
    expect(hero.getAttribute("aria-label")).toBe("Star Run");
    expect(hero.style.getPropertyValue("--tint-h")).toBe(String(name_hue("Star Run")));
    expect(find("h1")?.textContent).toBe("Star Run");
  });

  it("shows the pipeline and the next version when full, and sends the action", () => {
    const onAction = vi.fn();
    show(h(AppHero, props({ onAction })));
    expect([...mount.querySelectorAll(".pipe-track")].map((track) => track.getAttribute("aria-label"))).toEqual([
      "App Store: 2.0 · Live",
      "Play: 2.1 · Rollout 20%",
    ]);
    expect(find(".hero-next")?.textContent).toBe("next 2.1");
    const button = find<HTMLButtonElement>(".pf-cta")!;
    expect(button.textContent).toBe("Roll out (now 20%)");
    expect(button.classList.contains("btn-primary")).toBe(true);
    act(() => button.click());
    expect(onAction).toHaveBeenCalledWith(expect.objectContaining({ tab: "releases", control: "rollout" }));
  });

  it("keeps only the identity and the action when compact", () => {
    show(h(AppHero, props({ compact: true, folderId: "f1" })));
    expect(find(".pipeline")).toBeNull();
    expect(find(".hero-foot")).toBeNull();
    expect(find(".hero-id .pf-cta")).not.toBeNull();
  });

  it("opens the given context menu on right-click", () => {
    const onContextMenu = vi.fn();
    show(h(AppHero, props({ onContextMenu })));
    act(() => {
      find("section.hero")!.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true }));
    });
    expect(onContextMenu).toHaveBeenCalledTimes(1);
  });
});
