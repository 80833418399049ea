// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { request_write_preview } from "../../src/data/write_preview";
import type { ToolResult } from "../../src/host/tool_result";
import { Dialog } from "../../src/ui/Dialog";
import { WritePreview } from "../../src/ui/WritePreview";

let mount: HTMLElement;
let opener: HTMLButtonElement;

beforeEach(() => {
  opener = document.createElement("button");
  opener.textContent = "Open";
  mount = document.createElement("div");
  document.body.append(opener, mount);
  opener.focus();
});

afterEach(() => {
  act(() => render(null, mount));
  document.body.replaceChildren();
});

function press(target: Element, key: string, shiftKey = false): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { key, shiftKey, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

const buttons = () => Array.from(document.querySelectorAll<HTMLButtonElement>(".dialog button"));
const button = (text: string) => buttons().find((element) => element.textContent?.includes(text))!;

function open_dialog(on_close: () => void) {
  act(() =>
    render(
      <Dialog title="Rename" onClose={on_close} actions={<button data-autofocus>Go</button>}>
        <input aria-label="Name" />
      </Dialog>,
      mount,
    ),
  );
}

describe("Dialog", () => {
  it("takes the focus, keeps Tab inside and gives the focus back when it goes", () => {
    open_dialog(() => undefined);
    const dialog = document.querySelector('[role="dialog"]')!;
    expect(dialog.getAttribute("aria-modal")).toBe("true");
    expect(document.getElementById(dialog.getAttribute("aria-labelledby")!)?.textContent).toBe("Rename");
    expect(document.activeElement?.textContent).toBe("Go");

    // Close button, the field, Go: Tab on Go wraps to the close button, Shift+Tab there to Go.
    expect(press(document.activeElement!, "Tab").defaultPrevented).toBe(true);
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Close");
    expect(press(document.activeElement!, "Tab", true).defaultPrevented).toBe(true);
    expect(document.activeElement?.textContent).toBe("Go");
    document.querySelector<HTMLInputElement>("input")!.focus();
    expect(press(document.activeElement!, "Tab").defaultPrevented).toBe(false);

    act(() => render(null, mount));
    expect(document.activeElement).toBe(opener);
  });

  it("closes on Escape without passing the key on", () => {
    const on_close = vi.fn();
    const outer = vi.fn();
    window.addEventListener("keydown", outer);
    open_dialog(on_close);
    press(document.activeElement!, "Escape");
    window.removeEventListener("keydown", outer);
    expect(on_close).toHaveBeenCalledTimes(1);
    expect(outer).not.toHaveBeenCalled();
  });

  it.each([
    ["a press on the scrim", () => document.querySelector(".scrim")!, "mousedown", 1],
    ["a press inside the dialog", () => document.querySelector("input")!, "mousedown", 0],
    ["the close button", () => document.querySelector('[aria-label="Close"]')!, "click", 1],
  ] as const)("closes on %s: %s time(s)", (_case, target, type, times) => {
    const on_close = vi.fn();
    open_dialog(on_close);
    act(() => {
      target().dispatchEvent(new MouseEvent(type, { bubbles: true }));
    });
    expect(on_close).toHaveBeenCalledTimes(times);
  });
});

describe("a locked Dialog", () => {
  function locked_dialog(on_close: () => void, locked: boolean) {
    act(() =>
      render(
        <Dialog title="Pushing" onClose={on_close} locked={locked} actions={<button data-autofocus>Close</button>}>
          {locked && <button>Stop</button>}
        </Dialog>,
        mount,
      ),
    );
  }

  it("closes neither on Escape nor on the scrim, has no close button, and takes the focus back once free", () => {
    const on_close = vi.fn();
    locked_dialog(on_close, true);
    expect(document.querySelector('[aria-label="Close"]')).toBeNull();
    const stop = button("Stop");
    stop.focus();
    press(stop, "Escape");
    act(() => {
      document.querySelector(".scrim")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    });
    expect(on_close).not.toHaveBeenCalled();

    // The Stop button that held the focus goes with the lock.
    locked_dialog(on_close, false);
    expect(document.activeElement?.textContent).toBe("Close");
    press(document.activeElement!, "Escape");
    expect(on_close).toHaveBeenCalledTimes(1);
  });
});

const dry_run = (output: string): ToolResult => ({ ok: true, command: "ferroquill play listing push --dry-run", output });

describe("WritePreview", () => {
  it("lets the write go on at once when no preview dialog is on the page", async () => {
    await expect(request_write_preview("Push listing", dry_run("+ title"))).resolves.toBe(true);
  });

  it("shows the dry run and answers true on continue", async () => {
    act(() => render(<WritePreview />, mount));
    const changes = Array.from({ length: 20 }, (_, i) => `~ field ${i + 1}`);
    let answer!: Promise<boolean>;
    act(() => {
      answer = request_write_preview("Push listing", dry_run(changes.join("\n")));
    });
    expect(document.querySelector(".dialog-title")?.textContent).toBe("Push listing");
    expect(document.querySelector(".preview-command")?.textContent).toBe("ferroquill play listing push --dry-run");
    expect(document.querySelector("pre")?.textContent).toBe(changes.slice(0, 14).join("\n"));
    expect(document.querySelector(".preview-more")?.textContent).toBe("… 6 more lines");
    expect(document.activeElement?.textContent).toBe("Continue to confirm");
    act(() => button("Continue to confirm").click());
    await expect(answer).resolves.toBe(true);
    expect(document.querySelector(".dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it.each([
    ["Cancel", () => button("Cancel").click()],
    ["Escape", () => press(document.activeElement!, "Escape")],
  ])("answers false on %s and says when the dry run changes nothing", async (_case, leave) => {
    act(() => render(<WritePreview />, mount));
    let answer!: Promise<boolean>;
    act(() => {
      answer = request_write_preview("Push listing", dry_run(""));
    });
    expect(document.querySelector(".preview-nothing")?.textContent).toBe("The dry run reports no change.");
    act(leave);
    await expect(answer).resolves.toBe(false);
  });

  it("answers a waiting preview as cancelled when a newer one takes the dialog, and when it goes", async () => {
    act(() => render(<WritePreview />, mount));
    let first!: Promise<boolean>;
    let second!: Promise<boolean>;
    act(() => {
      first = request_write_preview("First", dry_run("+ a"));
    });
    act(() => {
      second = request_write_preview("Second", dry_run("+ b"));
    });
    await expect(first).resolves.toBe(false);
    expect(document.querySelectorAll(".dialog")).toHaveLength(1);
    expect(document.querySelector(".dialog-title")?.textContent).toBe("Second");
    act(() => render(null, mount));
    await expect(second).resolves.toBe(false);
    await expect(request_write_preview("Later", dry_run("+ c"))).resolves.toBe(true);
  });
});
