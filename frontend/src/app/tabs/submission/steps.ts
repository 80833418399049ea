// The steps of a submission panel: each with a state the owner reads at a glance.
import type { Tone } from "../../../lib/tone";
import { page_text } from "../../../texts/page_text";

export type StepState = "ready" | "blocked" | "todo" | "warn";

const STEP_CHIPS: Readonly<Record<StepState, { key: string; tone: Tone }>> = {
  ready: { key: "v2rel.ready", tone: "ok" },
  blocked: { key: "v2rel.blocked", tone: "bad" },
  todo: { key: "v2rel.todo", tone: "neutral" },
  warn: { key: "v2rel.attention", tone: "warn" },
};

export function step_chip(state: StepState | null | undefined): { text: string; tone: Tone } {
  const chip = STEP_CHIPS[state ?? "todo"];
  return { text: page_text(chip.key), tone: chip.tone };
}

export function ready_count(states: readonly StepState[]): string {
  const done = states.filter((state) => state === "ready").length;
  return page_text("v2rel.readyCount", { done, total: states.length });
}
