// The buttons under a confirmed-write panel: stop while the write runs, close once it ended, and
// before that cancel or go on (the default button when going on is possible, else cancel is).
import { cancel_job } from "../../data/confirmed_write";
import { page_text } from "../../texts/page_text";
import { button_class, Working } from "./write_bits";

export interface FlowFooterTexts {
  /** Beside the spinner while the write runs. */
  working: string;
  stop: string;
  /** Beside the buttons while the plan is shown. */
  foot: string;
  go: string;
}

interface FlowFooterProps {
  state: { kind: "running"; job: string } | { kind: "done" } | { kind: "shown"; can_go: boolean };
  texts: FlowFooterTexts;
  danger?: boolean;
  onGo: () => void;
  onClose: () => void;
}

export function FlowFooter({ state, texts, danger = false, onGo, onClose }: FlowFooterProps) {
  if (state.kind === "running") {
    const job = state.job;
    return (
      <>
        <Working text={texts.working} />
        <button type="button" class={button_class({ danger: true })} onClick={() => cancel_job(job)}>
          {texts.stop}
        </button>
      </>
    );
  }
  if (state.kind === "done") {
    return (
      <button type="button" class={button_class({})} data-autofocus onClick={onClose}>
        {page_text("common.close")}
      </button>
    );
  }
  const { can_go } = state;
  return (
    <>
      <span class="wf-foot">{texts.foot}</span>
      <button type="button" class={button_class({})} data-autofocus={can_go ? undefined : true} onClick={onClose}>
        {page_text("common.cancel")}
      </button>
      <button type="button" class={button_class({ primary: !danger, danger })} disabled={!can_go} data-autofocus={can_go ? true : undefined} onClick={onGo}>
        {texts.go}
      </button>
    </>
  );
}
