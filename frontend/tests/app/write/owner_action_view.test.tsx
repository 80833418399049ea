// @vitest-environment happy-dom
// The running owner's write, which the page tests cannot hold open: its progress lines, Stop, and
// a panel that nothing but the write's end can close.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { OwnerAction } from "../../../src/app/write/OwnerAction";
import { DataContext, type ReadServices } from "../../../src/data/data_context";
import { install_answering_host, type AnsweringHost } from "../../support/answering_host";

let mount: HTMLElement;
let host: AnsweringHost;
let fail_write: (reason: unknown) => void;
const toast = vi.fn();
const invalidate = vi.fn();

const PLAN = { ok: true, exitCode: 0, command: "ferroquill owner apple-submit --build 118 --dry-run", output: "10:00:00 [plan] submit 2.4.0\n" };

beforeEach(() => {
  host = install_answering_host({
    sidecar_call: () => PLAN,
    write_with_confirm: () =>
      new Promise((_resolve, reject) => {
        fail_write = reject;
      }),
    job_cancel: () => true,
  });
  mount = document.createElement("div");
  document.body.append(mount);
  const services = { toast, invalidate } as unknown as ReadServices;
  act(() =>
    render(
      <DataContext.Provider value={services}>
        <OwnerAction project="p1" method="owner.apple_submit" args={{ build: 118 }} label="Submit" icon="send" done="Submitted" />
      </DataContext.Provider>,
      mount,
    ),
  );
});

afterEach(() => {
  act(() => render(null, mount));
  document.body.replaceChildren();
  toast.mockReset();
  invalidate.mockReset();
});

const settle = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
const button = (text: string) => Array.from(document.querySelectorAll("button")).find((element) => element.textContent === text);
const press_escape = () =>
  act(() => {
    document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true }));
  });

describe("a running owner's write", () => {
  it("lists its own lines once without time stamps, stays open until it ends, and stops through the host", async () => {
    act(() => button("Submit")!.click());
    await settle();
    act(() => button("Continue: Submit")!.click());
    await settle();
    const job = host.calls.find((call) => call.name === "write_with_confirm")!.args["job"] as string;
    expect(job).toMatch(/^owner\.apple_submit-/);

    act(() => {
      // The host's own dry run comes first under the same job: the plan above, not progress.
      host.emit("sidecar-progress", { params: { requestId: 3, line: "10:00:00 [plan] submit 2.4.0" }, job });
      host.emit("sidecar-progress", { params: { requestId: 4, line: "10:00:01 [apple] attaching build 118" }, job });
      host.emit("sidecar-progress", { params: { requestId: 5, line: "10:00:01 [play] someone else's" }, job: "other-1" });
      host.emit("sidecar-progress", { params: { requestId: 4, line: "  " }, job });
      host.emit("sidecar-progress", { params: { requestId: 4, line: "10:00:02 [apple] not ready yet, again in 20 s" }, job });
    });
    expect(document.querySelector(".wf-lines:last-of-type")?.textContent).toBe("[apple] attaching build 118\n[apple] not ready yet, again in 20 s");
    expect(document.querySelector('[role="dialog"] [aria-label="Close"]')).toBeNull();
    expect(button("Continue: Submit")).toBeUndefined();

    act(() => button("Stop")!.focus());
    press_escape();
    expect(document.querySelector('[role="dialog"]')).not.toBeNull();
    act(() => button("Stop")!.click());
    await settle();
    expect(host.calls.filter((call) => call.name === "job_cancel").map((call) => call.args)).toEqual([{ job }]);

    fail_write({ code: -32000, message: "request cancelled" });
    await settle();
    expect(document.querySelector('[role="dialog"] [role="alert"]')?.textContent).toBe(
      "Outcome unknown: Stopped. What the store already took stays; read the state again before you go on.",
    );
    expect(invalidate.mock.calls).toEqual([["p1", "owner.apple_submit"]]);
    // Stop had the focus and is gone; the panel takes it back for its Close.
    expect(document.activeElement?.textContent).toBe("Close");
    expect(toast).not.toHaveBeenCalled();
    act(() => {
      host.emit("sidecar-progress", { params: { line: "10:00:09 [apple] late" }, job });
    });
    expect(document.querySelector('[role="dialog"]')?.textContent).not.toContain("late");
    press_escape();
    expect(document.querySelector('[role="dialog"]')).toBeNull();
  });
});

describe("the command line of the owner's panel", () => {
  const command = () => document.querySelector(".wf-command")?.textContent ?? null;
  const run = async (answer: unknown) => {
    host.on("write_with_confirm", () => answer);
    act(() => button("Submit")!.click());
    await settle();
    expect(command()).toBe(PLAN.command);
    act(() => button("Continue: Submit")!.click());
    await settle();
  };

  // The plan's line ends in --dry-run; once the store was written to, that line is not what ran.
  it.each([
    ["a write the store took", { ok: true, exitCode: 0, command: "ferroquill owner apple-submit --build 118", output: "10:01:00 [apple] submitted\n" }, "ferroquill owner apple-submit --build 118"],
    ["a write the store refused", { ok: false, exitCode: 1, command: "ferroquill owner apple-submit --build 118", output: "10:01:00 [apple] 409\n" }, "ferroquill owner apple-submit --build 118"],
    ["a write whose answer names no command", { ok: true, exitCode: 0, output: "10:01:00 [apple] submitted\n" }, null],
  ])("shows the command that ran after %s", async (_case, result, shown) => {
    await run({ confirmed: true, stage: "done", dryRun: PLAN, result });
    expect(document.querySelector('[role="dialog"]')).not.toBeNull();
    expect(command()).toBe(shown);
  });

  it("shows the plan's command again when the native dialog was cancelled", async () => {
    await run({ confirmed: false, stage: "dialog", dryRun: PLAN });
    expect(command()).toBe(PLAN.command);
  });
});
