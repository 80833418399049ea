import { describe, expect, it } from "vitest";
import {
  FILLER_IDLE,
  console_filler_step,
  fill_plan_of,
  type FillPlan,
  type FillerEvent,
  type FillerState,
} from "../../../src/app/write/console_filler_state";
import type { WriteWithConfirmAnswer } from "../../../src/host/host_records";
import type { ToolResult } from "../../../src/host/tool_result";

const PLAN: FillPlan = { title: "App Privacy", store: "apple", answers: [{ id: "a", label: "Tracking", certain: true, value: "No" }], uncertain: 0 };
const DRY: ToolResult<FillPlan> = { ok: true, data: PLAN };
const review: FillerState = { kind: "review", plan: PLAN };
const running: FillerState = { kind: "running", plan: PLAN, job: "console.fill-1", lines: ["10:00:01 [chrome] opened"] };
const done_answer = (result: ToolResult): WriteWithConfirmAnswer => ({ confirmed: true, stage: "done", dryRun: DRY, result });

const CASES: [string, FillerState, FillerEvent, FillerState][] = [
  ["a click makes the fill plan", FILLER_IDLE, { type: "prepare" }, { kind: "dry" }],
  ["the plan opens the review", { kind: "dry" }, { type: "planned", plan: PLAN }, review],
  ["a plan that could not be made ends the flow", { kind: "dry" }, { type: "prepare-failed" }, FILLER_IDLE],
  ["opening the browser starts with no lines", review, { type: "go", job: "j-1" }, { kind: "running", plan: PLAN, job: "j-1", lines: [] }],
  ["the browser opens only from the review", { kind: "dry" }, { type: "go", job: "j-1" }, { kind: "dry" }],
  ["a line of another job is not kept", running, { type: "progress", job: "other", line: "x" }, running],
  [
    "Cancel in the native dialog goes back to the review with its note",
    running,
    { type: "answered", answer: { confirmed: false, stage: "dialog", dryRun: DRY } },
    { kind: "review", plan: PLAN, note: "You chose Cancel in the dialog: no browser was opened." },
  ],
  [
    "the host's dry run failing ends with its last line, without the error: prefix",
    running,
    { type: "answered", answer: { confirmed: false, stage: "dry-run", dryRun: { ok: false, output: "10:00:00 [console] error:   form changed\n" } } },
    { kind: "done", plan: PLAN, result: null, ok: false, detail: "form changed" },
  ],
  [
    "a finished run keeps its counts",
    running,
    { type: "answered", answer: done_answer({ ok: true, data: { filled: 7, highlighted: 2 } }) },
    { kind: "done", plan: PLAN, result: { filled: 7, highlighted: 2 }, ok: true },
  ],
  [
    "a finished run without data has no result",
    running,
    { type: "answered", answer: done_answer({ ok: true }) },
    { kind: "done", plan: PLAN, result: null, ok: true },
  ],
  [
    "a failed run says why, through the error text",
    running,
    { type: "answered", answer: done_answer({ ok: false, data: { fallback: true }, error: "chrome did not start" }) },
    { kind: "done", plan: PLAN, result: { fallback: true }, ok: false, detail: "chrome did not start" },
  ],
  [
    "a cancel is the browser being closed, a normal end",
    running,
    { type: "failed", error: "job cancelled" },
    { kind: "done", plan: PLAN, result: null, ok: true, detail: "Stopped: the browser was closed." },
  ],
  ["any other failure shows its text", running, { type: "failed", error: "the ferroquill sidecar stopped" }, { kind: "done", plan: PLAN, result: null, ok: false, detail: "the ferroquill sidecar stopped" }],
  ["a running browser cannot be closed from the panel", running, { type: "close" }, running],
  ["closing the review resets the flow", review, { type: "close" }, FILLER_IDLE],
];

describe("the console filler's flow", () => {
  it.each(CASES)("%s", (_case, state, event, next) => {
    expect(console_filler_step(state, event)).toEqual(next);
  });

  it("keeps the last 12 progress lines", () => {
    let state: FillerState = { kind: "running", plan: PLAN, job: "j", lines: [] };
    for (let n = 1; n <= 13; n++) state = console_filler_step(state, { type: "progress", job: "j", line: `line ${n}` });
    expect(state.kind === "running" && state.lines).toEqual(Array.from({ length: 12 }, (_, i) => `line ${i + 2}`));
  });
});

describe("the fill plan of the dry run", () => {
  it.each([
    ["a plan", DRY, { plan: PLAN }],
    ["ok without data", { ok: true }, { error: "The command stopped without an error message (exit ?); the log has the details" }],
    ["data without ok", { ok: false, data: PLAN, error: "no apple config" }, { error: "no apple config" }],
    ["no data, the last meaningful line", { ok: false, exitCode: 1, output: "10:00:00 [console] unknown form\n  at run (cli.js:1)" }, { error: "unknown form" }],
  ] as const)("%s", (_case, result, found) => {
    expect(fill_plan_of(result)).toEqual(found);
  });
});
