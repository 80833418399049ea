import { describe, expect, it } from "vitest";
import {
  OWNER_IDLE,
  owner_action_step,
  owner_outcome,
  type OwnerEvent,
  type OwnerState,
} from "../../../src/app/write/owner_action_state";
import type { WriteWithConfirmAnswer } from "../../../src/host/host_records";
import type { ToolResult } from "../../../src/host/tool_result";

const PLAN: ToolResult = { ok: true, command: "ferroquill apple submit", output: "10:00:01 [apple] would submit 2.4.0\n\n10:00:02 [apple] build 118 attached" };
const BLOCKED: ToolResult = { ...PLAN, data: { blockers: ["No build is attached", 7] } };
const STOPPED: ToolResult = { ok: false, output: "10:00:01 [apple] version 2.4.0 is not editable" };
const AGAIN: ToolResult = { ok: true, output: "10:05:00 [apple] would submit 2.4.1" };
const LINES = ["10:00:03 [apple] uploading", "10:00:04 [apple] waiting for review slot"];

const running: OwnerState = { kind: "running", dry: PLAN, job: "apple.submit-1", lines: LINES };
const done_answer = (result: ToolResult): WriteWithConfirmAnswer => ({ confirmed: true, stage: "done", dryRun: PLAN, result });
const done = (ok: boolean, declined: boolean, detail: string, unknown = false): OwnerState => ({ kind: "done", dry: PLAN, ok, declined, unknown, lines: LINES, detail, command: null });
// The host's own dry run and then the write run as two tool requests under the write's job.
const HOST_DRY_RUN = 41;
const WRITE = 42;
const dry_lines: OwnerState = { ...running, request: HOST_DRY_RUN };

const CASES: [string, OwnerState, OwnerEvent, OwnerState][] = [
  ["a click makes the plan", OWNER_IDLE, { type: "prepare" }, { kind: "dry" }],
  ["a second click while planning changes nothing", { kind: "dry" }, { type: "prepare" }, { kind: "dry" }],
  ["a plan the tool made becomes the panel", { kind: "dry" }, { type: "planned", dry: PLAN }, { kind: "plan", dry: PLAN }],
  ["a dry run that stopped is shown too", { kind: "dry" }, { type: "planned", dry: STOPPED }, { kind: "plan", dry: STOPPED }],
  ["a plan that could not be asked for ends the flow", { kind: "dry" }, { type: "prepare-failed" }, OWNER_IDLE],
  ["continue starts the write with no lines", { kind: "plan", dry: PLAN }, { type: "go", job: "j-1" }, { kind: "running", dry: PLAN, job: "j-1", lines: [] }],
  ["continue after a failed dry run is refused", { kind: "plan", dry: STOPPED }, { type: "go", job: "j-1" }, { kind: "plan", dry: STOPPED }],
  ["continue with blockers is refused", { kind: "plan", dry: BLOCKED }, { type: "go", job: "j-1" }, { kind: "plan", dry: BLOCKED }],
  [
    "a progress line of the job is kept as sent",
    running,
    { type: "progress", job: "apple.submit-1", line: "10:00:05 [apple] in review" },
    { ...running, lines: [...LINES, "10:00:05 [apple] in review"] },
  ],
  [
    "the write's first line takes the place of the host's dry-run lines, which repeat the plan",
    dry_lines,
    { type: "progress", job: "apple.submit-1", line: "10:00:06 [apple] uploading", request: WRITE },
    { ...running, request: WRITE, lines: ["10:00:06 [apple] uploading"] },
  ],
  [
    "a later line of the same request is added",
    dry_lines,
    { type: "progress", job: "apple.submit-1", line: "10:00:05 [apple] in review", request: HOST_DRY_RUN },
    { ...dry_lines, lines: [...LINES, "10:00:05 [apple] in review"] },
  ],
  ["a line of another job is not", running, { type: "progress", job: "other-2", line: "10:00:05 [play] x" }, running],
  ["a blank line is not", running, { type: "progress", job: "apple.submit-1", line: "   " }, running],
  ["a progress event without a line is not", running, { type: "progress", job: "apple.submit-1", line: undefined }, running],
  [
    "Cancel in the native dialog goes back to the plan it showed",
    running,
    { type: "answered", answer: { confirmed: false, stage: "dialog", dryRun: AGAIN } },
    { kind: "plan", dry: AGAIN, note: "You chose Cancel in the dialog: nothing was sent." },
  ],
  [
    "the host's own dry run failing goes back to that plan",
    running,
    { type: "answered", answer: { confirmed: false, stage: "dry-run", dryRun: STOPPED } },
    {
      kind: "plan",
      dry: STOPPED,
      note: "The dry run did not pass this time (the store changed in between?): nothing was sent. Check the plan below.",
    },
  ],
  [
    "a done write keeps the lines, its detail the last plain line",
    running,
    { type: "answered", answer: done_answer({ ok: true, exitCode: 0, output: "10:01:00 [apple] submitted\n10:01:01 [apple] 2.4.0 waiting for review\n" }) },
    done(true, false, "2.4.0 waiting for review"),
  ],
  [
    "exit code 3 is declined, not ok",
    running,
    { type: "answered", answer: done_answer({ ok: false, exitCode: 3, output: "10:01:00 [apple] choose: release now or later" }) },
    done(false, true, "choose: release now or later"),
  ],
  [
    "a failed write says its last line",
    running,
    { type: "answered", answer: done_answer({ ok: false, exitCode: 1, output: "10:01:00 [apple] 409 conflict" }) },
    done(false, false, "409 conflict"),
  ],
  ["a failed write without output has no detail", running, { type: "answered", answer: done_answer({ ok: false, exitCode: 1 }) }, done(false, false, "")],
  // Past the plan the host may already have written when the tool dies, stalls or is stopped.
  [
    "a cancel, in any case, warns that the store may have taken part of it",
    running,
    { type: "failed", error: "Request CANCELLED by the user" },
    done(false, false, "Stopped. What the store already took stays; read the state again before you go on.", true),
  ],
  [
    "a tool that died has an unknown outcome, not a refusal",
    running,
    { type: "failed", error: "the ferroquill sidecar stopped" },
    done(false, false, "the ferroquill sidecar stopped. The change may already be made: the state is read again.", true),
  ],
  [
    "so has a write the host gave up waiting for",
    running,
    { type: "failed", error: "the ferroquill sidecar did not answer in time" },
    done(false, false, "the ferroquill sidecar did not answer in time. The change may already be made: the state is read again.", true),
  ],
  ["a running write cannot be closed", running, { type: "close" }, running],
  ["closing the plan resets the flow", { kind: "plan", dry: PLAN }, { type: "close" }, OWNER_IDLE],
  ["closing the outcome resets the flow", done(true, false, "x"), { type: "close" }, OWNER_IDLE],
  ["a late answer after closing changes nothing", OWNER_IDLE, { type: "answered", answer: done_answer({ ok: true }) }, OWNER_IDLE],
];

describe("the owner's write flow", () => {
  it.each(CASES)("%s", (_case, state, event, next) => {
    expect(owner_action_step(state, event)).toEqual(next);
  });

  it("keeps the last 200 progress lines", () => {
    let state: OwnerState = { kind: "running", dry: PLAN, job: "j", lines: [] };
    for (let n = 1; n <= 201; n++) state = owner_action_step(state, { type: "progress", job: "j", line: `line ${n}` });
    const lines = state.kind === "running" ? state.lines : [];
    expect(lines).toHaveLength(200);
    expect([lines[0], lines.at(-1)]).toEqual(["line 2", "line 201"]);
  });
});

describe("the toast of the owner's write", () => {
  const OUTPUT = "10:01:00 [apple] one\n10:01:01 [apple] two";
  it.each([
    ["done", { ok: true, exitCode: 0, output: OUTPUT }, { kind: "ok", title: "Submitted", detail: "two" }, true],
    ["declined", { ok: false, exitCode: 3, output: OUTPUT }, { kind: "info", title: "Waiting for your decision", detail: "two" }, false],
    ["failed with an error", { ok: false, exitCode: 1, error: "version is locked", output: OUTPUT }, { kind: "bad", title: "Not applied", detail: "version is locked" }, false],
    [
      "failed without any text",
      { ok: false, exitCode: 2 },
      { kind: "bad", title: "Not applied", detail: "The command stopped without an error message (exit 2); the log has the details" },
      false,
    ],
  ] as const)("%s", (_case, result, toast, runAfter) => {
    expect(owner_outcome(done_answer(result), "Submitted")).toEqual({ toast, runAfter });
  });

  it("has none when nothing was sent: the panel shows the plan again", () => {
    expect(owner_outcome({ confirmed: false, stage: "dialog", dryRun: PLAN }, "Submitted")).toBeNull();
    expect(owner_outcome({ confirmed: false, stage: "dry-run", dryRun: STOPPED }, "Submitted")).toBeNull();
  });
});
