// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { set_page_language } from "../../src/texts/page_text";
import { CrashPanel } from "../../src/shell/CrashPanel";
import type { CrashServices } from "../../src/shell/crash_actions";
import { fake_clock, type FakeClock } from "../support/fake_clock";

const INFO = { message: "TypeError: x is undefined", detail: "ferroquill desktop 0.8.77 · tab releases\n…" };
const BACKUP = String.raw`C:\Users\al\AppData\Roaming\ferroquill\state.json.reset-20250314T090000.bak`;

let mount: HTMLElement;
let clock: FakeClock;

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  clock = fake_clock();
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  set_page_language("en");
});

function services(overrides: Partial<CrashServices> = {}) {
  const used = {
    copy: vi.fn((_text: string) => Promise.resolve(true)),
    reset_state: vi.fn((): Promise<string | null> => Promise.resolve(BACKUP)),
    reload: vi.fn(),
    clock,
    ...overrides,
  };
  act(() => render(h(CrashPanel, { where: "tab releases", full: false, info: INFO, onRetry: () => {}, services: used }), mount));
  return used;
}

async function press(label: string): Promise<void> {
  const button = [...mount.querySelectorAll("button")].find((node) => node.textContent === label);
  if (!button) throw new Error(`no button ${label}`);
  await act(async () => {
    button.click();
    await clock.settle();
  });
}

const status = () => mount.querySelector("[role=status]")?.textContent;

describe("the crash panel's reset", () => {
  it.each([
    ["the backup's path", BACKUP, `Saved state reset. Backup: ${BACKUP}. Reloading…`],
    ["an empty text when there was no state file", "", "Saved state reset. Backup: -. Reloading…"],
  ])("shows %s and reloads the page 1200 ms later", async (_case, answer, note) => {
    const used = services({ reset_state: vi.fn(() => Promise.resolve(answer)) });
    await press("Reset saved state (keeps a backup)");
    expect(used.reset_state).toHaveBeenCalledTimes(1);
    expect(status()).toBe(note);
    await clock.advance(1199);
    expect(used.reload).not.toHaveBeenCalled();
    await clock.advance(1);
    expect(used.reload).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["declined in the host's dialog", () => Promise.resolve(null), "Details copied."],
    ["refused by the host", () => Promise.reject({ code: -1, message: "state poisoned" }), "state poisoned"],
    ["refused by the shell", () => Promise.reject("Command state_reset not allowed by ACL"), "Command state_reset not allowed by ACL"],
  ])("reloads nothing when the reset is %s", async (_case, reset_state, note) => {
    const used = services({ reset_state: vi.fn(reset_state) });
    await press("Copy details");
    await press("Reset saved state (keeps a backup)");
    expect(status()).toBe(note);
    expect(clock.pending()).toBe(0);
    await clock.advance(60_000);
    expect(used.reload).not.toHaveBeenCalled();
  });

  it("says what the reset keeps in the button's title", () => {
    services();
    const button = [...mount.querySelectorAll("button")].find((node) => node.classList.contains("btn-ghost"));
    expect(button?.title).toBe(
      "Starts again from the machine's accounts and app folders. The saved state is kept as a backup file, store keys stay in ~/.ferroquill, app folders are not touched.",
    );
  });
});

describe("the crash panel's other buttons", () => {
  it.each([
    [true, "Details copied."],
    [false, "Could not copy: select the details and copy them by hand."],
  ])("copies the details (copied: %s) and says so", async (copied, note) => {
    const used = services({ copy: vi.fn(() => Promise.resolve(copied)) });
    await press("Copy details");
    expect(used.copy).toHaveBeenCalledWith(INFO.detail);
    expect(status()).toBe(note);
  });

  it("reloads at once on Reload", async () => {
    const used = services();
    await press("Reload");
    expect(used.reload).toHaveBeenCalledTimes(1);
  });

  it("speaks Turkish on a Turkish page, the placeholder filled", async () => {
    set_page_language("tr");
    services();
    await press("Kayıtlı durumu sıfırla (yedeği saklanır)");
    expect(status()).toBe(`Kayıtlı durum sıfırlandı. Yedek: ${BACKUP}. Yeniden yükleniyor…`);
  });
});
