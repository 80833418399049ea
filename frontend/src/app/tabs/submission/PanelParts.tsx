// The frame both submission panels share: a head with the read state and the ready count, and
// numbered steps with a state chip each.
import type { ComponentChildren } from "preact";
import type { ReadView } from "../../../data/read_hooks";
import { format_ago } from "../../../lib/format";
import { StoreMark } from "../../../ui/StoreMark";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { ReadControl } from "../../../ui/ReadControl";
import { LinkOut } from "./LinkOut";
import { ready_count, step_chip, type StepState } from "./steps";

export interface PanelHeadProps {
  store: "ios" | "android";
  title: string;
  /** The subtitle before the first read. */
  notRead: string;
  read: ReadView<unknown>;
  states: readonly StepState[];
  consoleLabel: string;
  consoleUrl: string;
}

function read_line(read: ReadView<unknown>, not_read: string): string {
  if (read.at) return page_text("common.readWhen", { when: format_ago(read.at) });
  return read.loading ? page_text("read.waiting") : not_read;
}

export function PanelHead({ store, title, notRead, read, states, consoleLabel, consoleUrl }: PanelHeadProps) {
  return (
    <div class="sub-head">
      <StoreMark store={store} />
      <div class="sub-titles">
        <h3 class="sub-title">{title}</h3>
        <span class="sub-sub muted">{read_line(read, notRead)}</span>
      </div>
      <Chip tone="outline" text={ready_count(states)} />
      <ReadControl state={{ ...read, at: read.at ?? undefined }} label={page_text("sub.read")} />
      <LinkOut url={consoleUrl} label={consoleLabel} />
    </div>
  );
}

export function Step({ index, title, state, children }: { index: number; title: string; state: StepState; children?: ComponentChildren }) {
  const chip = step_chip(state);
  return (
    <li class="sub-step" data-state={state}>
      <div class="sub-step-head">
        <span class="sub-step-no" aria-hidden="true">
          {index}
        </span>
        <h4 class="sub-step-title">{title}</h4>
        <Chip tone={chip.tone} text={chip.text} />
      </div>
      {children && <div class="sub-step-body">{children}</div>}
    </li>
  );
}

export function Steps({ children }: { children: ComponentChildren }) {
  return (
    <ol class="sub-steps" aria-label={page_text("v2rel.steps")}>
      {children}
    </ol>
  );
}
