// The assistant's fix of one scan finding: the offer, the run with its lines, the diff, and Keep
// or Undo.
import { useEffect, useRef } from "preact/hooks";
import { cancel_job } from "../../../data/confirmed_write";
import { useData } from "../../../data/data_context";
import { assistant_fix_info } from "../../../data/tool_calls";
import { error_text } from "../../../host/error_text";
import { make_job_id } from "../../../host/job_id";
import { copy_text } from "../../../lib/copy_text";
import { page_text } from "../../../texts/page_text";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { button_class } from "../../write/write_bits";
import { can_undo, dirty_lines, kept_line, not_undoable_lines, outcome_kind, outcome_line, split_undo_files, undo_failure_text, type FixRun, type KeptFile, type UndoFailure } from "./ai_fix_outcome";
import { run_ai_fix, undo_ai_fix, type AiFixState, type DoneState } from "./ai_fix_flow";
import { assistant_finding, type ListedFinding } from "./scan_findings";

export interface AiFixPanelProps {
  project: string;
  entry: ListedFinding;
  /** Whether the assistant is installed; null until the tab has asked. */
  claude: boolean | null;
  /** Another panel of the card runs: one run at a time. */
  blocked: boolean;
  /** Where the panel's run stands; the card keeps it. */
  state: AiFixState;
  /** Tells the card each state of the run. */
  onState: (id: string, state: AiFixState) => void;
  rescan: () => void;
}

function useCopyPrompt(project: string, entry: ListedFinding): () => Promise<void> {
  const { toast } = useData();
  return async () => {
    try {
      const info = await assistant_fix_info(project, assistant_finding(entry.finding));
      if (await copy_text(info.prompt)) toast({ kind: "ok", title: page_text("ai.copied") });
      else toast({ kind: "bad", title: page_text("ai.copyFailed") });
    } catch (failure) {
      toast({ kind: "bad", title: page_text("ai.copyFailed"), detail: error_text(failure) });
    }
  };
}

function CopyButton({ copy }: { copy: () => Promise<void> }) {
  return (
    <button type="button" class={button_class({ small: true })} title={page_text("ai.copyHint")} onClick={() => void copy()}>
      <Icon name="copy" />
      {page_text("ai.copy")}
    </button>
  );
}

function Lines({ lines }: { lines: readonly string[] }) {
  const box = useRef<HTMLPreElement>(null);
  useEffect(() => {
    if (box.current) box.current.scrollTop = box.current.scrollHeight;
  }, [lines]);
  return (
    <pre class="ai-fix-lines" ref={box} tabIndex={0}>
      {lines.length > 0 ? lines.join("\n") : page_text("ai.starting")}
    </pre>
  );
}

interface DoneProps {
  run: FixRun;
  reported: boolean;
  /** The files ticked in the undo question while it is asked; absent otherwise. */
  asking: readonly string[] | undefined;
  undoing: boolean;
  ask: (ticked: readonly string[] | undefined) => void;
  keep: () => void;
  undo: (confirmed: readonly string[]) => void;
  copy: () => Promise<void>;
}

/** A file something else changed too while the run worked: undone only when ticked by name. */
function OutsideChoice({ path, ticked, toggle }: { path: string; ticked: boolean; toggle: () => void }) {
  return (
    <label class="ai-fix-outside">
      <input type="checkbox" checked={ticked} onChange={toggle} />
      {page_text("ai.askOutside", { path })}
    </label>
  );
}

/** The run with its undo question closed. */
function without_question({ asking: _asking, ...done }: DoneState): DoneState {
  return done;
}

interface UndoQuestionProps {
  run: FixRun;
  confirmed: readonly string[];
  /** An undo of the run is at work: the question takes no second one. */
  undoing: boolean;
  confirm: (ticked: readonly string[]) => void;
  undo: (confirmed: readonly string[]) => void;
  cancel: () => void;
}

/** Before an undo: which files it puts back, which only when named, and which it cannot. */
function UndoQuestion({ run, confirmed, undoing, confirm, undo, cancel }: UndoQuestionProps) {
  const { plain, outside } = split_undo_files(run);
  const toggle = (path: string) => confirm(confirmed.includes(path) ? confirmed.filter((one) => one !== path) : [...confirmed, path]);
  const lines = [...plain, ...not_undoable_lines(run)];
  return (
    <>
      <Notice tone="warn" text={page_text("ai.undoAsk", { count: plain.length + outside.length })} />
      {lines.length > 0 && (
        <pre class="ai-fix-lines" tabIndex={0}>
          {lines.join("\n")}
        </pre>
      )}
      {outside.map((path) => (
        <OutsideChoice key={path} path={path} ticked={confirmed.includes(path)} toggle={() => toggle(path)} />
      ))}
      <div class="ai-fix-actions">
        <button type="button" class={button_class({ danger: true, small: true })} disabled={undoing} onClick={() => undo(confirmed)}>
          <Icon name="rotate" class={undoing ? "read-spin" : undefined} />
          {page_text("ai.undo")}
        </button>
        <button type="button" class={button_class({ small: true })} disabled={undoing} onClick={cancel}>
          {page_text("common.cancel")}
        </button>
      </div>
    </>
  );
}

function UndoneView({ restored, kept, close }: { restored: number; kept: readonly KeptFile[]; close: () => void }) {
  return (
    <>
      <Notice tone={kept.length > 0 ? "warn" : "ok"} text={page_text("ai.undone", { count: restored })} />
      {kept.length > 0 && (
        <pre class="ai-fix-lines" tabIndex={0}>
          {kept.map(kept_line).join("\n")}
        </pre>
      )}
      <CloseButton close={close} />
    </>
  );
}

/** Why the last undo failed, and what it had put back before it stopped; the undo stays offered. */
function UndoFailed({ failure }: { failure: UndoFailure }) {
  return (
    <>
      <Notice tone="bad" text={undo_failure_text(failure)} />
      {failure.put_back.length > 0 && (
        <pre class="ai-fix-lines ai-fix-put-back" tabIndex={0}>
          {failure.put_back.map((path) => page_text("ai.putBack", { path })).join("\n")}
        </pre>
      )}
    </>
  );
}

function DoneView({ run, reported, asking, undoing, ask, keep, undo, copy }: DoneProps) {
  if (asking !== undefined) return <UndoQuestion run={run} confirmed={asking} undoing={undoing} confirm={ask} undo={undo} cancel={() => ask(undefined)} />;
  const changed = run.changes.length > 0;
  const summary = run.outcome.summary?.trim();
  const not_undoable = not_undoable_lines(run);
  return (
    <>
      <p class="ai-fix-outcome">{outcome_line(run, reported)}</p>
      {summary && <p class="ai-fix-summary">{summary}</p>}
      {not_undoable.length > 0 && (
        <pre class="ai-fix-lines" tabIndex={0}>
          {not_undoable.join("\n")}
        </pre>
      )}
      {changed && run.diff && (
        <>
          <p class="ai-fix-heading">{page_text("ai.diff")}</p>
          <pre class="ai-fix-diff" tabIndex={0}>
            {run.diff}
          </pre>
        </>
      )}
      <div class="ai-fix-actions">
        {changed ? (
          <>
            <button type="button" class={button_class({ primary: true, small: true })} onClick={keep}>
              <Icon name="check" />
              {page_text("ai.keep")}
            </button>
            {can_undo(run) && (
              <button type="button" class={button_class({ danger: true, small: true })} onClick={() => ask([])}>
                <Icon name="rotate" />
                {page_text("ai.undo")}
              </button>
            )}
          </>
        ) : (
          <>
            {outcome_kind(run) === "signedOut" && <CopyButton copy={copy} />}
            <CloseButton close={keep} />
          </>
        )}
      </div>
    </>
  );
}

function CloseButton({ close }: { close: () => void }) {
  return (
    <button type="button" class={button_class({ small: true })} onClick={close}>
      {page_text("common.close")}
    </button>
  );
}

export function AiFixPanel({ project, entry, claude, blocked, state, onState, rescan }: AiFixPanelProps) {
  const copy = useCopyPrompt(project, entry);
  const show = (next: AiFixState) => onState(entry.id, next);
  const idle = () => show({ kind: "idle" });

  const start = async () => {
    const finding = assistant_finding(entry.finding);
    const ended = await run_ai_fix({ project, finding, job: make_job_id("ai-fix") }, show);
    if (ended.kind === "done" && ended.run.changes.length > 0) rescan();
  };
  const undo = async (done: DoneState, confirmed: readonly string[]) => {
    // The run is the host's to undo once: a second press would only hear that it is gone.
    if (done.undoing) return;
    show({ ...done, undoing: true });
    show(await undo_ai_fix(done, confirmed));
    rescan();
  };

  if (state.kind === "idle") return <FixOffer claude={claude} blocked={blocked} copy={copy} start={() => void start()} />;
  return (
    <div class="ai-fix ai-fix-open" aria-live="polite">
      {state.kind === "failed" && (
        <>
          <Notice tone="bad" text={state.message} />
          <CloseButton close={idle} />
        </>
      )}
      {state.kind === "dirty" && <DirtyView files={state.files} close={idle} />}
      {state.kind === "running" && <RunningView lines={state.lines} job={state.job} />}
      {state.kind === "done" && state.undo_failed && <UndoFailed failure={state.undo_failed} />}
      {state.kind === "done" && (
        <DoneView
          run={state.run}
          reported={entry.reported}
          asking={state.asking}
          undoing={state.undoing === true}
          ask={(ticked) => show(ticked === undefined ? without_question(state) : { ...state, asking: ticked })}
          keep={idle}
          undo={(confirmed) => void undo(state, confirmed)}
          copy={copy}
        />
      )}
      {state.kind === "undone" && <UndoneView restored={state.restored} kept={state.kept} close={idle} />}
    </div>
  );
}

interface OfferProps {
  claude: boolean | null;
  blocked: boolean;
  copy: () => Promise<void>;
  start: () => void;
}

/** Without the assistant, its prompt to copy; with it, the run, while no other run holds the card. */
function FixOffer({ claude, blocked, copy, start }: OfferProps) {
  return (
    <div class="ai-fix">
      {claude === false ? (
        <CopyButton copy={copy} />
      ) : (
        <button type="button" class={button_class({ small: true })} title={page_text("ai.runHint")} disabled={claude === null || blocked} onClick={start}>
          <Icon name="sparkle" />
          {page_text("ai.run")}
        </button>
      )}
    </div>
  );
}

function DirtyView({ files, close }: { files: Extract<AiFixState, { kind: "dirty" }>["files"]; close: () => void }) {
  return (
    <>
      <Notice tone="warn" text={page_text("ai.dirty", { count: files.length })} />
      <pre class="ai-fix-lines" tabIndex={0}>
        {dirty_lines(files).join("\n")}
      </pre>
      <CloseButton close={close} />
    </>
  );
}

function RunningView({ lines, job }: { lines: readonly string[]; job: string }) {
  return (
    <>
      <p class="ai-fix-outcome">
        <Icon name="refresh" class="read-spin" />
        {page_text("ai.running")}
      </p>
      <Lines lines={lines} />
      <button type="button" class={button_class({ danger: true, small: true })} onClick={() => cancel_job(job)}>
        {page_text("common.cancel")}
      </button>
    </>
  );
}
