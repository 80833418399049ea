// The five steps of an App Store submission and what the send step may carry.
import { platform_name, type AppleBuild, type AppleStatus } from "./apple_status";
import type { StepState } from "./steps";

export interface ApplePicks {
  /** The build number the owner picked, or "" before a pick. */
  build: string;
  resolveIaps: boolean;
}

export function picked_build(status: AppleStatus, number: string): AppleBuild | null {
  return number === "" ? null : (status.builds.find((build) => build.number === number && build.valid) ?? null);
}

export function apple_step_states(status: AppleStatus, picks: ApplePicks): StepState[] {
  const build = picked_build(status, picks.build);
  const has_version = status.toSend !== null;
  return [
    "ready",
    status.busy ? "blocked" : status.unresolved ? "warn" : "ready",
    build ? "ready" : status.builds.length > 0 ? "todo" : "blocked",
    has_version ? "ready" : "blocked",
    build && has_version && !status.busy ? "ready" : "todo",
  ];
}

/** The arguments of a submit or a resubmit; the version goes only with an editable one. */
export function apple_submit_args(status: AppleStatus, picks: ApplePicks): Record<string, unknown> {
  const args: Record<string, unknown> = { build: picks.build };
  if (status.editable) {
    args["version"] = status.editable.version;
    // The tool takes the platform as people name it ("macos"), not as Apple's constant ("mac_os").
    args["platform"] = platform_name(status.editable.platform).toLowerCase();
  }
  args["resolve_iaps"] = picks.resolveIaps;
  return args;
}

/** A rejected item that is no app version: Apple takes no resubmit until the owner marks it resolved. */
export function rejected_iap_item(status: AppleStatus): boolean {
  return status.unresolved?.items.some((item) => item.rejected && item.kind !== "appStoreVersion") ?? false;
}
