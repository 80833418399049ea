// A store console form that the tool fills in a browser from the app's config: the publisher sees
// the answers first, confirms in the host's dialog, then reviews and saves in the browser.
import { useReducer } from "preact/hooks";
import { confirmed_write } from "../../data/confirmed_write";
import { useData } from "../../data/data_context";
import { call_tool } from "../../data/tool_calls";
import { error_text } from "../../host/error_text";
import { make_job_id } from "../../host/job_id";
import { console_form, console_form_name } from "../../lib/console_forms";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Dialog } from "../../ui/Dialog";
import { Notice } from "../../ui/Notice";
import {
  FILLER_IDLE,
  console_filler_step,
  fill_plan_of,
  type FillPlan,
  type FillerState,
} from "./console_filler_state";
import { FlowFooter } from "./FlowFooter";
import { StoreLine } from "./StoreLine";
import { BusyIcon, ProgressLines, button_class, with_detail } from "./write_bits";

export interface ConsoleFillerProps {
  project: string;
  form: string;
  small?: boolean;
  primary?: boolean;
}

const FILL_METHOD = "console.fill";

export function ConsoleFiller({ project, form, small = true, primary = false }: ConsoleFillerProps) {
  const { toast } = useData();
  const [state, send] = useReducer(console_filler_step, FILLER_IDLE);
  const name = console_form_name(form);

  const prepare = async () => {
    send({ type: "prepare" });
    let found: ReturnType<typeof fill_plan_of>;
    try {
      found = fill_plan_of(await call_tool<FillPlan>(FILL_METHOD, project, { args: { form } }, make_job_id("console.fill-dry")));
    } catch (failure) {
      found = { error: error_text(failure) };
    }
    if ("plan" in found) {
      send({ type: "planned", plan: found.plan });
    } else {
      send({ type: "prepare-failed" });
      toast({ kind: "bad", title: page_text("cf.dryFailed", { form: name }), detail: found.error });
    }
  };

  const open_browser = async () => {
    if (state.kind !== "review") return;
    const job = make_job_id(FILL_METHOD);
    send({ type: "go", job });
    const ended = await confirmed_write({ method: FILL_METHOD, project, args: { form }, job }, (line, request) => send({ type: "progress", job, line, request }));
    send("error" in ended ? { type: "failed", error: ended.error } : { type: "answered", answer: ended.answer });
  };

  const busy = state.kind === "dry";
  return (
    <>
      <button
        type="button"
        class={button_class({ primary, small })}
        title={page_text("cf.hint", { form: name })}
        aria-busy={busy ? "true" : undefined}
        disabled={busy || state.kind === "running"}
        onClick={() => void prepare()}
      >
        <BusyIcon icon="wand" busy={busy} />
        {page_text("cf.button")}
      </button>
      {state.kind !== "idle" && state.kind !== "dry" && (
        <FillerPanel form={form} state={state} onOpen={() => void open_browser()} onClose={() => send({ type: "close" })} />
      )}
    </>
  );
}

type PanelState = Exclude<FillerState, { kind: "idle" } | { kind: "dry" }>;

interface FillerPanelProps {
  form: string;
  state: PanelState;
  onOpen: () => void;
  onClose: () => void;
}

function FillerPanel({ form, state, onOpen, onClose }: FillerPanelProps) {
  const running = state.kind === "running";
  const store = state.plan.store ?? console_form(form)?.store ?? "play";
  return (
    <Dialog
      wide
      icon="wand"
      title={page_text("cf.panelTitle", { form: state.plan.title || console_form_name(form) })}
      onClose={onClose}
      locked={running}
      actions={<FillerFooter state={state} onOpen={onOpen} onClose={onClose} />}
    >
      <div class="wf-body">
        <StoreLine store={store} />
        <Notice tone="warn" text={page_text("cf.disclaimer")} />
        {state.kind === "review" && state.note && <Notice tone="info" text={state.note} />}
        {running && <Notice tone="info" text={page_text("cf.runningText")} />}
        {state.kind === "done" && <FillDone state={state} />}
        <FillAnswers plan={state.plan} />
        {state.plan.guidance && state.plan.guidance.length > 0 && (
          <ul class="wf-guidance">
            {state.plan.guidance.map((line, index) => (
              <li key={index}>{line}</li>
            ))}
          </ul>
        )}
        {running && <ProgressLines lines={state.lines} />}
      </div>
    </Dialog>
  );
}

function FillDone({ state }: { state: Extract<FillerState, { kind: "done" }> }) {
  const { result } = state;
  return (
    <>
      {state.ok ? (
        <Notice
          tone="ok"
          text={
            result
              ? page_text("cf.doneText", { filled: result.filled ?? 0, highlighted: result.highlighted ?? 0 })
              : (state.detail ?? page_text("cf.closed"))
          }
        />
      ) : (
        <Notice tone="bad" text={with_detail(page_text("cf.failed"), state.detail)} />
      )}
      {result?.fallback === true && <Notice tone="warn" text={page_text("cf.fallback")} />}
    </>
  );
}

function FillAnswers({ plan }: { plan: FillPlan }) {
  const answers = plan.answers ?? [];
  if (answers.length === 0) return <p class="muted">{page_text("cf.noAnswers")}</p>;
  const uncertain = plan.uncertain ?? 0;
  return (
    <>
      <p class="wf-count">
        {page_text("cf.answers", { count: answers.length })}
        {uncertain > 0 && <Chip tone="warn" text={page_text("cf.uncertain", { count: uncertain })} />}
      </p>
      <table class="wf-table">
        <tbody>
          {answers.map((answer, index) => (
            <tr key={answer.id ?? index}>
              <td>{answer.label}</td>
              <td class="muted">{answer.note || answer.source}</td>
              <td class="selectable">{answer.certain ? answer_value(answer.value) : <Chip tone="warn" text={page_text("cf.youAnswer")} />}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}

function answer_value(value: unknown): string {
  if (typeof value === "string") return value;
  if (value === undefined || value === null) return "";
  return JSON.stringify(value);
}

function FillerFooter({ state, onOpen, onClose }: { state: PanelState; onOpen: () => void; onClose: () => void }) {
  const texts = { working: page_text("cf.waiting"), stop: page_text("cf.cancelRun"), foot: page_text("cf.foot"), go: page_text("cf.open") };
  const shown = state.kind === "review" ? { kind: "shown" as const, can_go: true } : state;
  return <FlowFooter state={shown} texts={texts} onGo={onOpen} onClose={onClose} />;
}
