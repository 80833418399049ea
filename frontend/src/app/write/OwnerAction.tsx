// An owner's write that the publisher reads as a plan before it goes anywhere: the tool's forced dry
// run in a panel, then the host's confirmed write with live progress, then what came of it.
import { useReducer } from "preact/hooks";
import { confirmed_write } from "../../data/confirmed_write";
import { useData } from "../../data/data_context";
import { call_tool } from "../../data/tool_calls";
import { error_text } from "../../host/error_text";
import { make_job_id } from "../../host/job_id";
import { plain_last_line, plain_output } from "../../lib/plain_output";
import { page_text } from "../../texts/page_text";
import { Dialog } from "../../ui/Dialog";
import type { IconName } from "../../ui/icon_names";
import { Notice } from "../../ui/Notice";
import { FlowFooter } from "./FlowFooter";
import {
  OWNER_IDLE,
  owner_action_step,
  owner_outcome,
  plan_blockers,
  plan_can_go,
  type OwnerState,
} from "./owner_action_state";
import { BusyIcon, ProgressLines, button_class, with_detail } from "./write_bits";

export interface OwnerActionProps {
  /** The app folder's id. */
  project: string;
  method: string;
  args: Record<string, unknown>;
  label: string;
  icon: IconName;
  /** The success toast's title. */
  done: string;
  /** Shown on top of the panel: what this write does to the store. */
  lead?: string;
  hint?: string;
  primary?: boolean;
  danger?: boolean;
  disabled?: boolean;
  after?: () => void;
}

export function OwnerAction(props: OwnerActionProps) {
  const { project, method, args, label, icon, hint, primary = false, danger = false, disabled = false } = props;
  const { toast, invalidate } = useData();
  const [state, send] = useReducer(owner_action_step, OWNER_IDLE);

  const prepare = async () => {
    send({ type: "prepare" });
    try {
      // The host forces the dry run for the owner's methods: nothing is sent to the store here.
      const dry = await call_tool(method, project, { args }, make_job_id(`${method}-plan`));
      send({ type: "planned", dry });
    } catch (failure) {
      send({ type: "prepare-failed" });
      toast({ kind: "bad", title: page_text("oa.planFailed", { what: label }), detail: error_text(failure) });
    }
  };

  const go = async () => {
    if (state.kind !== "plan" || !plan_can_go(state.dry)) return;
    const job = make_job_id(method);
    send({ type: "go", job });
    const ended = await confirmed_write({ method, project, args, job }, (line, request) => send({ type: "progress", job, line, request }));
    if ("error" in ended) {
      send({ type: "failed", error: ended.error });
      invalidate(project, method);
      return;
    }
    send({ type: "answered", answer: ended.answer });
    const outcome = owner_outcome(ended.answer, props.done);
    if (outcome) toast(outcome.toast);
    // Last: the panel and the toast already tell how the write ended, whatever the follow-up does.
    if (outcome?.runAfter) props.after?.();
  };

  const busy = state.kind === "dry";
  return (
    <>
      <button
        type="button"
        class={button_class({ primary, danger, small: true })}
        title={hint}
        aria-busy={busy ? "true" : undefined}
        disabled={disabled || busy || state.kind === "running"}
        onClick={() => void prepare()}
      >
        <BusyIcon icon={icon} busy={busy} />
        {label}
      </button>
      {state.kind !== "idle" && state.kind !== "dry" && (
        <OwnerPanel {...props} state={state} onGo={() => void go()} onClose={() => send({ type: "close" })} />
      )}
    </>
  );
}

type PanelState = Exclude<OwnerState, { kind: "idle" } | { kind: "dry" }>;

interface OwnerPanelProps extends OwnerActionProps {
  state: PanelState;
  onGo: () => void;
  onClose: () => void;
}

function OwnerPanel({ state, label, icon, lead, danger = false, done, onGo, onClose }: OwnerPanelProps) {
  const running = state.kind === "running";
  // The plan's command until the write answered, then the one it ran.
  const command = state.kind === "done" ? state.command : state.dry.command;
  return (
    <Dialog wide icon={icon} title={label} onClose={onClose} locked={running} actions={<OwnerFooter state={state} label={label} danger={danger} onGo={onGo} onClose={onClose} />}>
      <div class="wf-body">
        {command && <code class="wf-command mono-id selectable">{command}</code>}
        {lead && <Notice tone="info" text={lead} />}
        {state.kind === "plan" && state.note && <Notice tone="info" text={state.note} />}
        {state.kind === "running" && <Notice tone="info" text={page_text("oa.running")} />}
        {state.kind === "done" && <DoneNotice state={state} done={done} />}
        <PlanBody state={state} />
        {state.kind !== "plan" && <ProgressLines lines={state.lines} />}
      </div>
    </Dialog>
  );
}

function DoneNotice({ state, done }: { state: Extract<OwnerState, { kind: "done" }>; done: string }) {
  if (state.ok) return <Notice tone="ok" text={with_detail(done, state.detail)} />;
  if (state.declined) return <Notice tone="warn" text={with_detail(page_text("write.declined"), state.detail)} />;
  if (state.unknown) return <Notice tone="bad" text={with_detail(page_text("write.unknown"), state.detail)} />;
  return <Notice tone="bad" text={with_detail(page_text("write.notApplied"), state.detail)} />;
}

function PlanBody({ state }: { state: PanelState }) {
  const plain = plain_output(state.dry.output);
  return (
    <>
      {state.dry.ok !== true && <Notice tone="bad" text={with_detail(page_text("oa.dryBad"), plain_last_line(state.dry.output))} />}
      {plan_blockers(state.dry).map((blocker, index) => (
        <Notice key={index} tone="bad" text={blocker} />
      ))}
      <h3 class="wf-heading">{page_text("oa.plan")}</h3>
      {plain ? (
        <pre class="wf-lines" tabIndex={0}>
          {plain}
        </pre>
      ) : (
        <p class="muted">{page_text("oa.noOutput")}</p>
      )}
    </>
  );
}

interface OwnerFooterProps {
  state: PanelState;
  label: string;
  danger: boolean;
  onGo: () => void;
  onClose: () => void;
}

function OwnerFooter({ state, label, ...buttons }: OwnerFooterProps) {
  const can_go = state.kind === "plan" && plan_can_go(state.dry);
  const texts = {
    working: page_text("oa.working"),
    stop: page_text("oa.stop"),
    foot: page_text(can_go ? "oa.foot" : "oa.fixFirst"),
    go: page_text("oa.continue", { what: label }),
  };
  const shown = state.kind === "plan" ? { kind: "shown" as const, can_go } : state;
  return <FlowFooter state={shown} texts={texts} {...buttons} />;
}
