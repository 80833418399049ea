import { Icon } from "../../../ui/Icon";
import type { IconName } from "../../../ui/icon_names";

export type IssueLevel = "error" | "warn" | "info";

export interface Issue {
  level: IssueLevel | string;
  msg: string;
}

const LEVEL_ICONS: Record<IssueLevel, IconName> = { error: "alertCircle", warn: "alert", info: "info" };

function level_icon(level: string): IconName {
  return LEVEL_ICONS[level as IssueLevel] ?? "info";
}

export function IssueList({ issues }: { issues: readonly Issue[] }) {
  if (issues.length === 0) return null;
  return (
    <ul class="ed-issues">
      {issues.map((issue, index) => (
        <li key={index} class={issue.level}>
          <Icon name={level_icon(issue.level)} size={14} />
          <span>{issue.msg}</span>
        </li>
      ))}
    </ul>
  );
}
