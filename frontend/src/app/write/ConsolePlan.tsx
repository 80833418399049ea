// A console form without an API as a plan: the steps, the config's answers and the buttons that stay
// the publisher's, for an AI agent or the publisher to follow; then a read-only check of the result.
import { useId, useState } from "preact/hooks";
import { useData } from "../../data/data_context";
import { call_tool } from "../../data/tool_calls";
import { error_text } from "../../host/error_text";
import { make_job_id } from "../../host/job_id";
import { read_error_text, type ToolResult } from "../../host/tool_result";
import { console_form, console_form_name } from "../../lib/console_forms";
import { copy_text } from "../../lib/copy_text";
import { open_link } from "../../lib/open_link";
import { store_error_text } from "../../lib/store_errors";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Dialog } from "../../ui/Dialog";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import {
  NEVER_PRESS_SHOWN,
  answer_chip,
  can_check,
  check_args,
  check_chip,
  checked_through_api,
  owner_answer_count,
  type ConsoleCheck,
  type ConsolePlanData,
} from "./console_plan_model";
import { StoreLine } from "./StoreLine";
import { BusyIcon, button_class } from "./write_bits";

export interface ConsolePlanProps {
  project: string;
  form: string;
  primary?: boolean;
  label?: string;
}

const error_of = (result: ToolResult): string => read_error_text(result, (raw) => store_error_text(raw));

export function ConsolePlan({ project, form, primary = false, label }: ConsolePlanProps) {
  const { toast } = useData();
  const [busy, set_busy] = useState(false);
  const [plan, set_plan] = useState<ConsolePlanData | null>(null);
  const name = console_form_name(form);

  const open = async () => {
    set_busy(true);
    let failure: string | null = null;
    try {
      const result = await call_tool<ConsolePlanData>("console.plan", project, { args: { form } }, make_job_id("console.plan"));
      if (result.ok === true && typeof result.data === "object" && result.data !== null) set_plan(result.data);
      else failure = error_of(result);
    } catch (thrown) {
      failure = error_text(thrown);
    } finally {
      set_busy(false);
    }
    if (failure !== null) toast({ kind: "bad", title: page_text("cp.failed", { form: name }), detail: failure });
  };

  return (
    <>
      <button
        type="button"
        class={button_class({ primary, small: true })}
        title={page_text("cp.hint", { form: name })}
        aria-busy={busy ? "true" : undefined}
        disabled={busy}
        onClick={() => void open()}
      >
        <BusyIcon icon="clipboard" busy={busy} />
        {label ?? page_text("cp.button")}
      </button>
      {plan && <PlanPanel project={project} form={form} plan={plan} onClose={() => set_plan(null)} />}
    </>
  );
}

interface PlanPanelProps {
  project: string;
  form: string;
  plan: ConsolePlanData;
  onClose: () => void;
}

type CheckShown = { data: ConsoleCheck } | { error: string } | null;

function PlanPanel({ project, form, plan, onClose }: PlanPanelProps) {
  const { toast } = useData();
  const [pasted, set_pasted] = useState("");
  const [checking, set_checking] = useState(false);
  const [check, set_check] = useState<CheckShown>(null);

  const run_check = async () => {
    set_checking(true);
    try {
      const result = await call_tool<ConsoleCheck>("console.verify", project, { args: check_args(form, pasted) }, make_job_id("console.verify"));
      set_check(typeof result.data === "object" && result.data !== null ? { data: result.data } : { error: error_of(result) });
    } catch (thrown) {
      set_check({ error: error_text(thrown) });
    } finally {
      set_checking(false);
    }
  };

  const copy_plan = async () => {
    if (await copy_text(JSON.stringify(plan, null, 2))) toast({ kind: "ok", title: page_text("cp.copied") });
  };

  const store = plan.store ?? console_form(form)?.store ?? "play";
  return (
    <Dialog
      wide
      icon="clipboard"
      title={plan.title || console_form_name(form)}
      onClose={onClose}
      actions={
        <>
          <span class="wf-foot">{page_text("cp.foot")}</span>
          <button type="button" class={button_class({})} onClick={() => void copy_plan()}>
            <Icon name="copy" />
            {page_text("cp.copy")}
          </button>
          <button type="button" class={button_class({})} disabled={!can_check(form, pasted, checking)} onClick={() => void run_check()}>
            <BusyIcon icon="check" busy={checking} />
            {page_text("cp.verifyRun")}
          </button>
          <button type="button" class={button_class({ primary: true })} data-autofocus onClick={onClose}>
            {page_text("common.close")}
          </button>
        </>
      }
    >
      <div class="wf-body">
        <StoreLine store={store} text={page_text("cp.agentFirst")} />
        {plan.start?.url && <StartNotice url={plan.start.url} reach={plan.start.reach ?? []} onOpen={(url) => void open_link(url, toast, "cp.openFailed")} />}
        <PlanSteps plan={plan} />
        <PlanAnswers plan={plan} />
        <FinalButton plan={plan} />
        <CheckSection form={form} pasted={pasted} onPaste={set_pasted} check={check} />
      </div>
    </Dialog>
  );
}

function StartNotice({ url, reach, onOpen }: { url: string; reach: string[]; onOpen: (url: string) => void }) {
  return (
    <Notice
      tone="info"
      text={
        <>
          <span class="wf-url selectable">{url}</span>
          {reach.length > 0 && <div>{reach.join(" > ")}</div>}
        </>
      }
      action={
        <button type="button" class={button_class({ small: true })} onClick={() => onOpen(url)}>
          <Icon name="external" />
          {page_text("cp.openPage")}
        </button>
      }
    />
  );
}

function PlanSteps({ plan }: { plan: ConsolePlanData }) {
  const steps = plan.steps ?? [];
  return (
    <>
      <h3 class="wf-heading">{page_text("cp.steps", { count: steps.length })}</h3>
      <ol class="wf-steps">
        {steps.map((step, index) => (
          <li key={step.n ?? index} value={step.n ?? index + 1}>
            {step.text}
            {step.click && step.click.length > 0 && (
              <div class="wf-chips">
                {step.click.map((button, at) => (
                  <Chip key={at} tone="outline" text={button} />
                ))}
              </div>
            )}
          </li>
        ))}
      </ol>
    </>
  );
}

function PlanAnswers({ plan }: { plan: ConsolePlanData }) {
  const answers = plan.answers ?? [];
  if (answers.length === 0) return null;
  const yours = owner_answer_count(answers);
  return (
    <>
      <p class="wf-count">
        {page_text("cp.answers", { count: answers.length })}
        {yours > 0 && <Chip tone="warn" text={page_text("cf.uncertain", { count: yours })} />}
      </p>
      <table class="wf-table">
        <tbody>
          {answers.map((answer, index) => {
            const chip = answer_chip(answer.status);
            return (
              <tr key={answer.id ?? index}>
                <td>{answer.label || answer.question}</td>
                <td class="muted">{answer.note}</td>
                <td class="selectable">{answer.text}</td>
                <td>
                  <Chip tone={chip.tone} text={page_text(chip.text)} />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </>
  );
}

function FinalButton({ plan }: { plan: ConsolePlanData }) {
  const never = (plan.buttons?.neverPress ?? []).slice(0, NEVER_PRESS_SHOWN);
  return (
    <Notice
      tone="warn"
      text={
        <>
          {page_text("cp.final", { button: plan.buttons?.final || "—" })}
          <div class="wf-chips">
            {never.map((button, index) => (
              <Chip key={index} tone="bad" text={button} />
            ))}
          </div>
        </>
      }
    />
  );
}

interface CheckSectionProps {
  form: string;
  pasted: string;
  onPaste: (text: string) => void;
  check: CheckShown;
}

function CheckSection({ form, pasted, onPaste, check }: CheckSectionProps) {
  const field = useId();
  const through_api = checked_through_api(form);
  return (
    <>
      <h3 class="wf-heading">{page_text("cp.verify")}</h3>
      <p class="muted">{page_text(through_api ? "cp.verifyApi" : "cp.verifyText")}</p>
      {!through_api && (
        <div class="wf-paste">
          <label for={field}>{page_text("cp.pasteLabel")}</label>
          <textarea
            id={field}
            rows={4}
            placeholder={page_text("cp.pastePlaceholder")}
            value={pasted}
            onInput={(event) => onPaste(event.currentTarget.value)}
          />
        </div>
      )}
      {check && ("data" in check ? <CheckResult check={check.data} /> : <Notice tone="bad" text={check.error} />)}
    </>
  );
}

function CheckResult({ check }: { check: ConsoleCheck }) {
  const rows = check.rows ?? [];
  return (
    <>
      <Notice
        tone={check.ok === true ? "ok" : "warn"}
        text={page_text("cp.verified", { matched: check.matched ?? 0, mismatches: check.mismatches ?? 0 })}
      />
      {rows.length > 0 && (
        <table class="wf-table">
          <tbody>
            {rows.map((row, index) => {
              const chip = check_chip(row.status);
              return (
                <tr key={index}>
                  <td>{row.item}</td>
                  <td class="selectable">{row.expected}</td>
                  <td class="selectable">{row.seen}</td>
                  <td>
                    <Chip tone={chip.tone} text={page_text(chip.text)} />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </>
  );
}
