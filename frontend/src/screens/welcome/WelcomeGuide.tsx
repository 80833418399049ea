// The first-run guide: six steps from an empty workspace to a first store read. Every action
// goes through the host; after each one that worked the workspace is read again, so the steps
// and their done marks see what changed.
import clsx from "clsx";
import type { Ref } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import type { ProjectProfile } from "../../host/host_records";
import { LogoMark } from "../../design/LogoMark";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { useOneAction } from "../accounts/use_one_action";
import { AppsStep, type FolderChoice } from "./AppsStep";
import { done_steps, GUIDE_STEPS } from "./guide_steps";
import { trap_guide_tab } from "./guide_focus";
import { NO_APPLE_KEY, NO_PLAY_KEY } from "../accounts/KeyForms";
import { KeysStep, type KeyDrafts } from "./KeysStep";
import { local_tools } from "./status_tools";
import { ReadStep } from "./ReadStep";
import { StudioStep } from "./StudioStep";
import { ToolsStep } from "./ToolsStep";
import { WelcomeStep } from "./WelcomeStep";

type GuideStep = (typeof GUIDE_STEPS)[number];

const STUDIO_STEP = 1;
const LAST = GUIDE_STEPS.length - 1;

export function WelcomeGuide({ onClose }: { onClose: () => void }) {
  const data = useDataValue();
  const action = useOneAction(data.reload);
  const [step, set_step] = useState(0);
  const [choice, set_choice] = useState<FolderChoice>("add");
  const [profile, set_profile] = useState<ProjectProfile>("app");
  const [drafts, set_drafts] = useState<KeyDrafts>({ play: NO_PLAY_KEY, apple: NO_APPLE_KEY });
  // Undefined until the user picks: the first studio then, even one that arrived after opening.
  const [picked, set_picked] = useState<string | null | undefined>(undefined);
  const box = useRef<HTMLDivElement>(null);
  const heading = useRef<HTMLHeadingElement>(null);
  const close = useRef(onClose);
  close.current = onClose;

  const studio = picked === undefined ? (data.studios[0]?.id ?? null) : picked;
  const tools = local_tools(data.sidecar);
  const done = done_steps(
    { folders: data.projects.length, studios: data.studios.length, accounts: data.accounts.length, tools, liveRead: data.live !== null },
    step,
  );
  const current = GUIDE_STEPS[step] ?? GUIDE_STEPS[0];

  useEffect(() => {
    const had_focus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    return () => {
      if (had_focus?.isConnected) had_focus.focus();
    };
  }, []);

  useEffect(() => {
    heading.current?.focus();
    action.clearError();
  }, [step]);

  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      event.preventDefault();
      close.current();
    } else if (event.key === "Tab" && box.current && heading.current) {
      trap_guide_tab(event, box.current, heading.current);
    }
  };

  if (!current) return null;
  return (
    <div class="scrim">
      <div ref={box} class="wz" role="dialog" aria-modal="true" aria-labelledby="wz-title" onKeyDown={on_key}>
        <GuideSide step={step} done={done} onStep={set_step} />
        <div class="wz-main">
          <GuideTop step={step} current={current} done={done} heading={heading} />
          <div class="wz-body" data-step={current.id}>
            {current.id === "welcome" && <WelcomeStep />}
            {current.id === "studio" && <StudioStep action={action} picked={studio} onPick={set_picked} />}
            {current.id === "apps" && <AppsStep action={action} choice={choice} onChoice={set_choice} profile={profile} onProfile={set_profile} />}
            {current.id === "keys" && <KeysStep action={action} drafts={drafts} onDrafts={set_drafts} studio={studio} onChangeStudio={() => set_step(STUDIO_STEP)} />}
            {current.id === "tools" && <ToolsStep action={action} tools={tools} />}
            {current.id === "read" && <ReadStep />}
            {action.error && <Notice tone="bad" text={<span class="selectable">{action.error}</span>} />}
          </div>
          <GuideFoot step={step} onStep={set_step} onClose={() => close.current()} />
        </div>
      </div>
    </div>
  );
}

interface GuidePartProps {
  step: number;
  done: readonly boolean[];
}

/** The list of steps with their done marks; any step can be opened from it. */
function GuideSide({ step, done, onStep }: GuidePartProps & { onStep: (step: number) => void }) {
  return (
    <div class="wz-side">
      <div class="wz-brand">
        <LogoMark size={22} />
        <span>ferroquill</span>
      </div>
      <ol class="wz-steps">
        {GUIDE_STEPS.map((entry, n) => {
          const mark = done[n] && n !== step;
          return (
            <li key={entry.id}>
              <button type="button" class={clsx("wz-step", n === step && "current", mark && "done")} aria-current={n === step ? "step" : undefined} onClick={() => onStep(n)}>
                <span class="wz-step-n" aria-hidden="true">
                  {mark ? <Icon name="check" size={12} weight="bold" /> : n + 1}
                </span>
                {page_text(entry.title)}
              </button>
            </li>
          );
        })}
      </ol>
      <div class="wz-side-foot">
        <p>{page_text("wz.footer")}</p>
        <p>
          <Icon name="shield" size={14} />
          {page_text("wz.footerSafe")}
        </p>
      </div>
    </div>
  );
}

/** The step's heading (where the focus goes on each step) and the progress over all steps. */
function GuideTop({ step, current, done, heading }: GuidePartProps & { current: GuideStep; heading: Ref<HTMLHeadingElement> }) {
  return (
    <div class="wz-top">
      <h2 id="wz-title" ref={heading} tabIndex={-1} class="wz-title">
        <Icon name={current.icon} size={18} />
        {page_text("v2cfg.stepOf", { n: step + 1, total: GUIDE_STEPS.length })}
        {" · "}
        {page_text(current.title)}
      </h2>
      <div
        class="wz-progress"
        role="progressbar"
        aria-label={page_text("v2cfg.progress")}
        aria-valuemin={0}
        aria-valuemax={GUIDE_STEPS.length}
        aria-valuenow={done.filter(Boolean).length}
      >
        {GUIDE_STEPS.map((entry, n) => (
          <span key={entry.id} class={clsx("wz-seg", n === step ? "current" : done[n] ? "done" : "open")} />
        ))}
      </div>
    </div>
  );
}

function GuideFoot({ step, onStep, onClose }: { step: number; onStep: (step: number) => void; onClose: () => void }) {
  return (
    <div class="wz-foot">
      <button type="button" class="btn btn-ghost" onClick={onClose}>
        {page_text(step === LAST ? "common.close" : "wz.skip")}
      </button>
      <span class="wz-foot-gap" />
      {step > 0 && (
        <button type="button" class="btn" onClick={() => onStep(step - 1)}>
          <Icon name="arrowLeft" />
          {page_text("wz.back")}
        </button>
      )}
      {step < LAST ? (
        <button type="button" class="btn btn-primary" onClick={() => onStep(step + 1)}>
          {page_text("wz.next")}
          <Icon name="arrowRight" />
        </button>
      ) : (
        <button type="button" class="btn btn-primary" onClick={onClose}>
          {page_text("wz.finish")}
        </button>
      )}
    </div>
  );
}
