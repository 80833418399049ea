// The side bar's app rows: which apps show, in which group, in what order, and which app the
// Alt+arrow keys move to.
import type { Studio } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { STATUS_GROUPS, type AppStatusLine, type StatusGroup } from "../lib/status_line";

export type SideGroupId = StatusGroup | "ignored";

/** "none" keeps the apps without a studio; null shows every app. */
export type StudioFilter = string | null;

export const NO_STUDIO = "none";

export interface SideRow {
  app: AppRecord;
  line: AppStatusLine;
}

export interface SideGroup {
  id: SideGroupId;
  rows: SideRow[];
  collapsed: boolean;
}

export interface SideInput {
  rows: readonly SideRow[];
  studios: readonly Pick<Studio, "id">[];
  filter: StudioFilter;
  showIgnored: boolean;
  collapsed: ReadonlySet<SideGroupId>;
  /** The line of an ignored app, in the ignored group. */
  ignoredLine: AppStatusLine;
}

/**
 * The filter in force: a studio that is gone shows everything again, and without a choice of
 * studios on screen a stored filter would hide apps with no way to undo it.
 */
export function effective_filter(filter: StudioFilter, studios: readonly Pick<Studio, "id">[]): StudioFilter {
  if (filter === null || studios.length < 2) return null;
  if (filter === NO_STUDIO) return filter;
  return studios.some((studio) => studio.id === filter) ? filter : null;
}

function passes(app: AppRecord, filter: StudioFilter, studio_ids: ReadonlySet<string>): boolean {
  if (filter === null) return true;
  // An app whose studio was deleted counts as one without a studio.
  const studio = app.studio !== null && studio_ids.has(app.studio) ? app.studio : NO_STUDIO;
  return studio === filter;
}


export function side_groups(input: SideInput): SideGroup[] {
  const filter = effective_filter(input.filter, input.studios);
  const studio_ids = new Set(input.studios.map((studio) => studio.id));
  // One collator for the sort: `localeCompare` makes one per comparison.
  const collator = new Intl.Collator();
  const shown = input.rows.filter((row) => passes(row.app, filter, studio_ids)).sort((a, b) => collator.compare(a.app.name, b.app.name));
  const groups: SideGroup[] = STATUS_GROUPS.map((id) => ({
    id,
    rows: shown.filter((row) => !row.app.ignored && row.line.group === id),
    collapsed: input.collapsed.has(id),
  })).filter((group) => group.rows.length > 0);
  if (input.showIgnored && input.rows.some((row) => row.app.ignored)) {
    groups.push({
      id: "ignored",
      rows: shown.filter((row) => row.app.ignored).map((row) => ({ ...row, line: input.ignoredLine })),
      collapsed: input.collapsed.has("ignored"),
    });
  }
  return groups;
}

/** The app keys the Alt+arrow keys walk through: the rows of the expanded groups, top to bottom. */
export function side_order(groups: readonly SideGroup[]): string[] {
  return groups.filter((group) => !group.collapsed).flatMap((group) => group.rows.map((row) => row.app.key));
}

/** The next or previous app, wrapping at the ends; from no app (or one not in the order) Down starts at the top, Up at the bottom. */
export function step_app(order: readonly string[], current: string | null, delta: 1 | -1): string | null {
  if (order.length === 0) return null;
  const at = current === null ? -1 : order.indexOf(current);
  if (at < 0) return (delta === 1 ? order[0] : order[order.length - 1]) ?? null;
  return order[(at + delta + order.length) % order.length] ?? null;
}
