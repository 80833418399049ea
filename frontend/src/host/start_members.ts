// The members of the start-up answer (`page_start`) that a single command also answers, with that
// command and its arguments: the page asks it for a member the start-up answer lacks. The tool's
// status is not among them: `sidecar_status` starts the tool, which the start-up answer never does.
import { invoke_command } from "./page_host";

/** Where the host keeps the last live portfolio read. */
export const SAVED_LIVE_READ = { method: "portfolio.status", projectId: "*", args: { live: true } };

export const START_MEMBER_CALLS = {
  info: { command: "app_info", args: {} },
  projects: { command: "projects_list", args: {} },
  accounts: { command: "accounts_list", args: {} },
  workspace: { command: "workspace_get", args: {} },
  storeApps: { command: "store_apps_cached", args: {} },
  live: { command: "cache_get", args: SAVED_LIVE_READ },
} as const satisfies Record<string, { command: string; args: Record<string, unknown> }>;

export type StartMember = keyof typeof START_MEMBER_CALLS;

export const START_MEMBERS = Object.keys(START_MEMBER_CALLS) as StartMember[];

/** A member of the start-up answer, from the single command that answers it alone. */
export function ask_start_member(member: StartMember): Promise<unknown> {
  const { command, args } = START_MEMBER_CALLS[member];
  return invoke_command(command, { ...args });
}
