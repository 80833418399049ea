// What each answer of the start-up loads changes in the state: the same for a member of the one
// start-up answer and for the single command that answers it alone.
import type { AppInfo, PageStart } from "../host/host_records";
import { START_MEMBERS, type StartMember } from "../host/start_members";
import type { DataState } from "./data_state";
import { normalize_portfolio } from "./portfolio_answer";
import { normalize_accounts, normalize_overrides, normalize_projects, normalize_settings, normalize_studios } from "./saved_lists";

/** The saved lists, which the page loads together and applies in one patch. */
export type ListMember = Extract<StartMember, "projects" | "accounts" | "workspace" | "storeApps">;
export const LIST_MEMBERS: readonly ListMember[] = ["projects", "accounts", "workspace", "storeApps"];

/** The share of the state that one member's answer gives, given the state it comes into. */
export function member_patch(member: StartMember, answer: unknown, state: DataState): Partial<DataState> {
  switch (member) {
    case "info":
      return { info: answer as AppInfo };
    case "projects":
      return { projects: normalize_projects(answer) };
    case "accounts":
      return { accounts: normalize_accounts(answer) };
    case "workspace":
      return workspace_lists(answer);
    case "storeApps":
      return { storeApps: store_apps_of(answer) };
    case "live":
      return saved_live(answer, state);
  }
}

/** The start-up answer when the host gave one as a record; anything else counts as a failure. */
export function start_answer_of(value: unknown): PageStart | null {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as PageStart) : null;
}

/** Everything the start-up answer gave, as one patch, with the page ready. */
export function start_patch(answer: PageStart, state: DataState): Partial<DataState> {
  const patch: Partial<DataState> = { ready: true };
  for (const member of START_MEMBERS) {
    if (Object.hasOwn(answer, member)) Object.assign(patch, member_patch(member, answer[member], state));
  }
  if (typeof answer.sidecar === "object" && answer.sidecar !== null) Object.assign(patch, { sidecar: answer.sidecar, sidecarError: null });
  return patch;
}

/** The members the host could not give, to be asked for one by one. */
export function lacking_members(answer: PageStart): StartMember[] {
  return START_MEMBERS.filter((member) => !Object.hasOwn(answer, member));
}

/** The last live read the host kept, unless a live read of this page finished first. */
function saved_live(answer: unknown, state: DataState): Partial<DataState> {
  const saved = typeof answer === "object" && answer !== null ? (answer as Record<string, unknown>) : null;
  if (!saved?.["value"] || state.live !== null) return {};
  const value = normalize_portfolio(saved["value"]);
  return { live: { value, at: typeof saved["at"] === "string" ? saved["at"] : value.at } };
}

function workspace_lists(answer: unknown): Pick<DataState, "studios" | "overrides" | "settings"> {
  const record = (typeof answer === "object" && answer !== null ? answer : {}) as Record<string, unknown>;
  return {
    studios: normalize_studios(record["studios"]),
    overrides: normalize_overrides(record["overrides"]),
    settings: normalize_settings(record["settings"]),
  };
}

function store_apps_of(answer: unknown): DataState["storeApps"] {
  const by_account: DataState["storeApps"] = {};
  if (!Array.isArray(answer)) return by_account;
  for (const element of answer) {
    const item = typeof element === "object" && element !== null ? (element as Record<string, unknown>) : null;
    if (!item || typeof item["account"] !== "string") continue;
    const entry = item["entry"];
    by_account[item["account"]] = typeof entry === "object" && entry !== null ? (entry as DataState["storeApps"][string]) : null;
  }
  return by_account;
}
