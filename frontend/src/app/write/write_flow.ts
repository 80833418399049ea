// The steps every confirmed-write panel walks: a click makes the tool's plan (a dry run), the plan
// is shown, going on runs the host's confirmed write with its progress lines, and the answer ends
// it. Each flow names what its plan is (`Basis`), the step its plan is shown in, when it may go on
// and how an answer or a failure reads; the order of the steps is decided here once.
import type { WriteWithConfirmAnswer } from "../../host/host_records";
import { with_progress_line } from "./progress_lines";

export type FlowState<Basis, Shown extends string, Done> =
  | { kind: "idle" }
  | { kind: "dry" }
  | ({ kind: Shown; note?: string } & Basis)
  | (RunningStep & Basis)
  | ({ kind: "done" } & Done);

export type FlowEvent<Basis> =
  | { type: "prepare" }
  | ({ type: "planned" } & Basis)
  | { type: "prepare-failed" }
  | { type: "go"; job: string }
  | { type: "progress"; job: string; line: unknown; request?: unknown }
  | { type: "answered"; answer: WriteWithConfirmAnswer }
  | { type: "failed"; error: string }
  | { type: "close" };

interface RunningStep {
  kind: "running";
  job: string;
  lines: readonly string[];
  /** The tool request whose lines are kept, once one named itself. */
  request?: unknown;
}

export type RunningState<Basis> = RunningStep & Basis;

export interface FlowRules<Basis, Shown extends string, Done> {
  /** The step the plan is shown in. */
  shown: Shown;
  lines_kept: number;
  /** The plan alone, from the event or state that carries it. */
  basis(carrier: Basis): Basis;
  can_go(basis: Basis): boolean;
  answered(state: RunningState<Basis>, answer: WriteWithConfirmAnswer): FlowState<Basis, Shown, Done>;
  failed(state: RunningState<Basis>, error: string): FlowState<Basis, Shown, Done>;
}

export const FLOW_IDLE = { kind: "idle" } as const;

/** The reducer of a flow: an event that does not fit the current step leaves it as it is. */
export function write_flow_step<Basis, Shown extends string, Done>(
  rules: FlowRules<Basis, Shown, Done>,
): (state: FlowState<Basis, Shown, Done>, event: FlowEvent<Basis>) => FlowState<Basis, Shown, Done> {
  type State = FlowState<Basis, Shown, Done>;
  const shown = (state: State): state is Extract<State, { kind: Shown }> => state.kind === rules.shown;
  const running = (state: State): state is RunningState<Basis> => state.kind === "running";
  return (state, event) => {
    switch (event.type) {
      case "prepare":
        return state.kind === "idle" ? { kind: "dry" } : state;
      case "planned":
        return state.kind === "dry" ? ({ kind: rules.shown, ...rules.basis(event) } as State) : state;
      case "prepare-failed":
        return state.kind === "dry" ? FLOW_IDLE : state;
      case "go": {
        if (!shown(state)) return state;
        const basis = rules.basis(state as Basis);
        return rules.can_go(basis) ? ({ kind: "running", ...basis, job: event.job, lines: [] } as State) : state;
      }
      case "progress": {
        if (!running(state) || state.job !== event.job) return state;
        // The host runs its own dry run under the write's job first: its lines are the plan's steps
        // once more, so the lines of the request after it take their place.
        if (event.request === undefined || event.request === state.request) {
          return { ...state, lines: with_progress_line(state.lines, event.line, rules.lines_kept) };
        }
        const kept = state.request === undefined ? state.lines : [];
        return { ...state, request: event.request, lines: with_progress_line(kept, event.line, rules.lines_kept) };
      }
      case "answered":
        return running(state) ? rules.answered(state, event.answer) : state;
      case "failed":
        return running(state) ? rules.failed(state, event.error) : state;
      case "close":
        // A running write owns the panel until the host answers.
        return running(state) ? state : FLOW_IDLE;
    }
  };
}
