import { afterEach, describe, expect, it } from "vitest";
import type { ToastRecord } from "../../src/data/data_context";
import { run_write, type WriteAction, type WriteServices } from "../../src/data/write_action";
import { mount_write_preview } from "../../src/data/write_preview";
import type { PageHost } from "../../src/host/page_host";

type Answer = (args: Record<string, unknown>) => unknown;

/** A host answering sidecar_call and write_with_confirm as the case says, logging every call. */
function install_host(answers: { dry?: Answer; write?: Answer }) {
  const calls: [string, Record<string, unknown>][] = [];
  const host: PageHost = {
    label: "main",
    invoke: async (name, args = {}) => {
      calls.push([name, args]);
      const answer = name === "sidecar_call" ? answers.dry : name === "write_with_confirm" ? answers.write : undefined;
      if (answer === undefined) throw new Error(`unexpected ${name}`);
      return answer(args);
    },
    listen: () => Promise.reject(new Error("unused")),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  return calls;
}

/** Toasts as the stack would hold them after every change. */
function services() {
  const toasts = new Map<string, ToastRecord>();
  const invalidated: [string, string | undefined][] = [];
  const value: WriteServices = {
    toast: (record) => {
      const id = record.id ?? "toast";
      toasts.set(id, record);
      return id;
    },
    updateToast: (id, changes) => {
      const entry = toasts.get(id);
      if (entry !== undefined) toasts.set(id, { ...entry, ...changes });
    },
    invalidate: (target, method) => void invalidated.push([target, method]),
  };
  return { value, toasts, invalidated, final: () => [...toasts.values()].map(({ kind, title, detail }) => ({ kind, title, detail })) };
}

const ACTION: WriteAction = {
  method: "play.listing",
  args: { lang: "en-US" },
  title: "Push the Google Play listing",
  done: "Listing pushed",
};

const DRY_OK = { ok: true, exitCode: 0, output: "12:00:01 [play] would update title" };
const DONE = { ok: true, exitCode: 0, output: "12:00:03 [play] updated title\n12:00:04 [play] listing saved\n" };

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

describe("a confirmed write", () => {
  it("runs the dry run and the confirmed write under one job, then re-reads what it changed", async () => {
    const calls = install_host({ dry: () => DRY_OK, write: () => ({ confirmed: true, stage: "done", dryRun: DRY_OK, result: DONE }) });
    const s = services();
    const seen: string[] = [];
    const answer = await run_write({ ...ACTION, after: () => seen.push("after") }, "f1", s.value);

    const job = calls[0]?.[1].job;
    expect(job).toMatch(/^play\.listing-/);
    expect(calls).toStrictEqual([
      ["sidecar_call", { method: "play.listing", projectId: "f1", params: { args: { lang: "en-US" } }, job }],
      ["write_with_confirm", { method: "play.listing", projectId: "f1", args: { lang: "en-US" }, job }],
    ]);
    expect(s.final()).toStrictEqual([{ kind: "ok", title: "Listing pushed", detail: "listing saved" }]);
    expect(s.invalidated).toStrictEqual([["f1", "play.listing"]]);
    expect(seen).toStrictEqual(["after"]);
    expect(answer).toMatchObject({ confirmed: true, result: DONE });
  });

  it("goes straight to the confirmation without a preview", async () => {
    const calls = install_host({ write: () => ({ confirmed: true, stage: "done", dryRun: DRY_OK, result: DONE }) });
    const s = services();
    await run_write({ ...ACTION, preview: false }, "f1", s.value);
    expect(calls.map(([name]) => name)).toStrictEqual(["write_with_confirm"]);
    expect(s.final()[0]?.kind).toBe("ok");
  });

  it("shows the dry-run toast while the dry run runs", async () => {
    let release!: (value: unknown) => void;
    install_host({ dry: () => new Promise((resolve) => (release = resolve)), write: () => ({ confirmed: false, stage: "dialog", dryRun: DRY_OK }) });
    const s = services();
    const running = run_write(ACTION, "f1", s.value);
    await Promise.resolve();
    expect(s.final()).toStrictEqual([
      { kind: "job", title: "Push the Google Play listing", detail: "Dry run first: nothing changes yet" },
    ]);
    release(DRY_OK);
    await running;
  });

  it("stops at the preview when the user does not go on", async () => {
    const calls = install_host({ dry: () => DRY_OK, write: () => ({}) });
    const previews: string[] = [];
    const unmount = mount_write_preview(async (title) => (previews.push(title), false));
    try {
      const s = services();
      expect(await run_write(ACTION, "f1", s.value)).toBeNull();
      expect(previews).toStrictEqual(["Push the Google Play listing"]);
      expect(calls.map(([name]) => name)).toStrictEqual(["sidecar_call"]);
      expect(s.final()).toStrictEqual([
        { kind: "info", title: "Not applied", detail: "You chose Cancel in the dialog: nothing changed." },
      ]);
    } finally {
      unmount();
    }
  });

  const PERMISSION = "The caller does not have permission";
  const HINT = " · "; // the hint after an explained error

  it.each<[string, { dry?: Answer; write?: Answer }, { kind: string; title: string; detail: string | undefined }, { after: boolean; answered: boolean; reread?: boolean }]>([
    [
      "a dry run that fails names the tool's error and its hint",
      { dry: () => ({ ok: false, exitCode: 2, error: PERMISSION }) },
      { kind: "bad", title: "The dry run failed, nothing was written", detail: PERMISSION + HINT },
      { after: false, answered: false },
    ],
    [
      "a dry run that fails without a word says so",
      { dry: () => ({ ok: false, exitCode: 2, output: "\n  at main (cli.js:1:1)\n" }) },
      { kind: "bad", title: "The dry run failed, nothing was written", detail: "The command stopped without an error message (exit 2); the log has the details" },
      { after: false, answered: false },
    ],
    [
      "Cancel in the host's dialog",
      { dry: () => DRY_OK, write: () => ({ confirmed: false, stage: "dialog", dryRun: DRY_OK }) },
      { kind: "info", title: "Not applied", detail: "You chose Cancel in the dialog: nothing changed." },
      { after: false, answered: true },
    ],
    [
      "the host's own dry run failing",
      { dry: () => DRY_OK, write: () => ({ confirmed: false, stage: "dry-run", dryRun: { ok: false, output: "12:00:01 [play] 403 forbidden" } }) },
      { kind: "bad", title: "The dry run failed, nothing was written", detail: "403 forbidden" + HINT },
      { after: false, answered: true },
    ],
    [
      "a write that waits for the owner's decision",
      { dry: () => DRY_OK, write: () => ({ confirmed: true, stage: "done", dryRun: DRY_OK, result: { ok: false, exitCode: 3, output: "ferroquill [owner] approve the rollout in the console" } }) },
      { kind: "info", title: "Waiting for your decision", detail: "approve the rollout in the console" },
      { after: true, answered: true },
    ],
    [
      "a write that failed",
      { dry: () => DRY_OK, write: () => ({ confirmed: true, stage: "done", dryRun: DRY_OK, result: { ok: false, exitCode: 1, error: "fetch failed" } }) },
      { kind: "bad", title: "Not applied", detail: "fetch failed" + HINT },
      { after: false, answered: true },
    ],
    [
      "a cancelled job",
      { dry: () => Promise.reject({ code: -32000, message: "request cancelled" }) },
      { kind: "info", title: "Cancelled", detail: undefined },
      { after: false, answered: false },
    ],
    [
      "the page's own dry run failing as a command",
      { dry: () => Promise.reject({ code: -1, message: "sidecar stopped" }) },
      { kind: "bad", title: "Not applied", detail: "sidecar stopped" },
      { after: false, answered: false },
    ],
    // Past the page's preview the host may already have written when the tool dies or is stopped.
    [
      "a confirmed write whose tool dies half-way",
      { dry: () => DRY_OK, write: () => Promise.reject({ code: -1, message: "the ferroquill sidecar stopped" }) },
      { kind: "bad", title: "Outcome unknown", detail: "the ferroquill sidecar stopped. The change may already be made: the state is read again." },
      { after: false, answered: false, reread: true },
    ],
    [
      "a confirmed write stopped half-way",
      { dry: () => DRY_OK, write: () => Promise.reject({ code: -32000, message: "request cancelled" }) },
      { kind: "bad", title: "Outcome unknown", detail: "request cancelled. The change may already be made: the state is read again." },
      { after: false, answered: false, reread: true },
    ],
  ])("ends %s in a final toast", async (_case, answers, toast, expected) => {
    install_host(answers);
    const s = services();
    let after = false;
    const answer = await run_write({ ...ACTION, after: () => void (after = true) }, "f1", s.value);

    const [final] = s.final();
    expect(final?.kind).toBe(toast.kind);
    expect(final?.title).toBe(toast.title);
    if (toast.detail?.endsWith(HINT)) expect(final?.detail?.startsWith(toast.detail)).toBe(true);
    else expect(final?.detail).toBe(toast.detail);
    expect(after).toBe(expected.after);
    expect(answer !== null).toBe(expected.answered);
    expect(s.invalidated).toStrictEqual(expected.reread ? [["f1", "play.listing"]] : []);
  });

  it("keeps a done write's toast when what runs after it fails", async () => {
    install_host({ dry: () => DRY_OK, write: () => ({ confirmed: true, stage: "done", dryRun: DRY_OK, result: DONE }) });
    const s = services();
    const after = () => {
      throw new Error("reload failed");
    };
    await expect(run_write({ ...ACTION, after }, "f1", s.value)).rejects.toThrow("reload failed");
    expect(s.final()).toStrictEqual([{ kind: "ok", title: "Listing pushed", detail: "listing saved" }]);
  });
});
