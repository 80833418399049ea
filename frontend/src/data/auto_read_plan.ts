// What the automatic reading reads of one app, in the order the screens need it: the store states
// first, then reviews and health, then the folder's checks, then the slower comparisons.

export interface PlanItem {
  method: string;
  args: Record<string, unknown>;
}

const item = (method: string, args: Record<string, unknown> = {}): PlanItem => ({ method, args });

export function auto_read_plan(folder: boolean, apple: boolean, play: boolean): PlanItem[] {
  const store = apple || play;
  const plan: PlanItem[] = [];
  if (apple) plan.push(item("apple.status"), item("apple.testflight_status"));
  if (play) plan.push(item("play.status"));
  if (store) plan.push(item("reviews.list", { days: 30 }), item("health"));
  if (folder) {
    plan.push(item("scan"), item("project.listings"), item("project.editable"));
    if (store) plan.push(item("catalog.diff"), item("prices.current"), item("validate"));
    plan.push(item("analytics.compare"), item("aso.audit"));
  }
  if (apple) plan.push(item("apple.ppo_status"));
  if (!folder && store) plan.push(item("listing.live"));
  return plan;
}
