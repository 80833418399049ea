// @vitest-environment happy-dom
import { h, render, type ComponentChildren } from "preact";
import { useEffect, useState } from "preact/hooks";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { ErrorBoundary } from "../../src/shell/ErrorBoundary";
import { install_recording_host, type RecordedCall } from "../support/recording_host";

let mount: HTMLElement;
let calls: RecordedCall[];
// The page's reporter logs a place and message once per 10 s; a place per test keeps tests apart.
let test_number = 0;
let where: string;

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  ({ calls } = install_recording_host());
  where = `tab t${++test_number}`;
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

/** The failure a fragile part throws while it is broken; `mended` renders it fine. */
const faults = new Map<string, unknown>();

function Fragile({ name }: { name: string }) {
  if (faults.has(name)) throw faults.get(name);
  return h("p", null, `${name} works`);
}

// Preact itself cannot pass on a render that throws no value (it reads `.then` of the thrown value);
// from an effect such a failure does reach the boundary.
function FragileEffect({ name }: { name: string }) {
  useEffect(() => {
    if (faults.has(name)) throw faults.get(name);
  }, [name]);
  return h("p", null, `${name} works`);
}

function draw(children: ComponentChildren, full = false) {
  act(() => render(h(ErrorBoundary, { where, full }, children), mount));
}

function logged() {
  return calls.filter((call) => call.name === "log_webview").map((call) => call.args);
}

function panel() {
  const element = mount.querySelector<HTMLElement>("[role=alert]");
  if (!element) return null;
  return {
    place: element.dataset["crash"],
    full: element.classList.contains("crash-full"),
    heading: element.querySelector("h1, h2")?.outerHTML.replace(/>.*$/s, ">"),
    title: element.querySelector("h1, h2")?.textContent,
    lead: element.querySelector(".crash-box > p")?.textContent,
    message: element.querySelector(".crash-msg")?.textContent,
    buttons: [...element.querySelectorAll("button")].map((button) => button.textContent),
  };
}

function button(label: string): HTMLButtonElement {
  const found = [...mount.querySelectorAll("button")].find((node) => node.textContent === label);
  if (!found) throw new Error(`no button ${label}`);
  return found;
}

afterEach(() => faults.clear());

describe("ErrorBoundary", () => {
  it("renders its children while they work, and reports nothing", () => {
    draw(h(Fragile, { name: "body" }));
    expect(mount.textContent).toBe("body works");
    expect(logged()).toEqual([]);
  });

  it.each([
    ["an error thrown while rendering", Fragile, new TypeError("x is undefined"), "TypeError: x is undefined"],
    ["a text thrown while rendering", Fragile, "tab body broke", "tab body broke"],
    ["an error thrown by an effect", FragileEffect, new Error("effect broke"), "Error: effect broke"],
    // A failure without a value must still count as one, or the boundary would draw the child again.
    ["undefined thrown by an effect", FragileEffect, undefined, "unknown error"],
    ["null thrown by an effect", FragileEffect, null, "unknown error"],
  ])("shows the panel for %s and logs it under its place", (_case, part, fault, message) => {
    faults.set("body", fault);
    draw(h(part, { name: "body" }));
    expect(panel()?.message).toBe(message);
    expect(logged()).toEqual([{ level: "error", message: `${where}: ${message}`, detail: expect.any(String) }]);
  });

  it("reports only the first of several failures, once, however often the panel is drawn again", () => {
    faults.set("first", new Error("first broke"));
    faults.set("second", new Error("second broke"));
    const tree = () => h("div", null, h(Fragile, { name: "first" }), h(Fragile, { name: "second" }));
    draw(tree());
    draw(tree());
    draw(tree());
    expect(panel()?.message).toBe("Error: first broke");
    expect(logged()).toHaveLength(1);
  });

  it.each([
    [
      "a screen's",
      false,
      {
        full: false,
        heading: "<h2>",
        title: "This screen hit an error",
        lead: "The rest of the app still works. Try again, reload the window, or copy the details into a bug report.",
        buttons: ["Copy details", "Try again", "Reload", "Reset saved state (keeps a backup)"],
      },
    ],
    [
      "the window's",
      true,
      {
        full: true,
        heading: "<h1>",
        title: "ferroquill hit an error",
        lead: "The window could not be shown. Your app folders, store keys and saved data are untouched. Reload usually fixes it; if it keeps happening, copy the details into a bug report.",
        buttons: ["Copy details", "Reload", "Reset saved state (keeps a backup)"],
      },
    ],
  ])("draws %s panel with its texts, marked with the place", (_case, full, expected) => {
    faults.set("body", new Error("broke"));
    draw(h(Fragile, { name: "body" }), full);
    expect(panel()).toEqual({ ...expected, place: where, message: "Error: broke" });
  });

  it("draws the children again on Try again, and reports a new failure after it", () => {
    faults.set("body", new Error("broke"));
    draw(h(Fragile, { name: "body" }));
    faults.delete("body");
    act(() => button("Try again").click());
    expect(panel()).toBeNull();
    expect(mount.textContent).toBe("body works");

    faults.set("body", new Error("broke differently"));
    draw(h(Fragile, { name: "body" }));
    expect(panel()?.message).toBe("Error: broke differently");
    expect(logged().map((args) => (args as { message: string }).message)).toEqual([
      `${where}: Error: broke`,
      `${where}: Error: broke differently`,
    ]);
  });

  it("logs the same failure once when Try again meets it again within 10 s", () => {
    faults.set("body", new Error("still broken"));
    draw(h(Fragile, { name: "body" }));
    act(() => button("Try again").click());
    act(() => button("Try again").click());
    expect(panel()?.message).toBe("Error: still broken");
    expect(logged()).toHaveLength(1);
  });

  it("keeps a failure inside the inner boundary: what is around it stays and keeps working", () => {
    let bump = () => {};
    function Side() {
      const [clicks, set_clicks] = useState(0);
      bump = () => set_clicks((count) => count + 1);
      return h("nav", null, `side bar ${clicks}`);
    }
    faults.set("screen", new Error("screen broke"));
    act(() =>
      render(
        h(
          ErrorBoundary,
          { where: "app", full: true },
          h(Side, null),
          h(ErrorBoundary, { where }, h(Fragile, { name: "screen" })),
        ),
        mount,
      ),
    );
    act(() => bump());
    expect(mount.querySelector("nav")?.textContent).toBe("side bar 1");
    expect(mount.querySelectorAll("[role=alert]")).toHaveLength(1);
    expect(panel()?.place).toBe(where);
    expect(logged()).toHaveLength(1);
  });
});
