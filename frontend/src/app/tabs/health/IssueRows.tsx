// Issues as rows that open one at a time, each open row with its detail.
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { display_cut } from "../../../lib/display_cut";
import type { Tone } from "../../../lib/tone";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { IssueDetail } from "./IssueDetail";
import type { IssueView } from "./issue_view";

export interface IssueRow {
  issue: IssueView;
  /** The row's own title, which may differ from the detail's. */
  name: string;
  tone: Tone;
  chip: string;
  /** What the row says under its title. */
  line: string;
  /** The figure at the row's end. */
  figure: ComponentChildren;
}

interface IssueRowsProps {
  rows: readonly IssueRow[];
  app: string;
  target: string;
  now: number;
}

export function IssueRows({ rows, app, target, now }: IssueRowsProps) {
  const [open, set_open] = useState<number | null>(null);
  return (
    <ul class="ds-stack-list issue-rows">
      {rows.map((row, index) => {
        const opened = open === index;
        return (
          <li key={`${row.issue.title}\u001f${index}`} class={`issue-row tone-${row.tone}`}>
            <button type="button" class="issue-row-head" aria-expanded={opened} onClick={() => set_open(opened ? null : index)}>
              <Icon name={opened ? "chevronDown" : "chevronRight"} />
              <Chip tone={row.tone} text={row.chip} />
              <span class="issue-row-text">
                <span class="issue-row-title" title={display_cut(row.name)}>{display_cut(row.name)}</span>
                <span class="issue-row-line" title={display_cut(row.line)}>{display_cut(row.line)}</span>
              </span>
              <span class="issue-row-figure">{row.figure}</span>
            </button>
            {opened && <IssueDetail app={app} target={target} issue={row.issue} now={now} />}
          </li>
        );
      })}
    </ul>
  );
}
