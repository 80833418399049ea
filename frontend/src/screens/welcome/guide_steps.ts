// The guide's steps and when each counts as done.
import type { IconName } from "../../ui/icon_names";
import type { LocalTool } from "./status_tools";

export type StepId = "welcome" | "studio" | "apps" | "keys" | "tools" | "read";

export interface GuideStep {
  id: StepId;
  /** Text key of the step's title. */
  title: string;
  icon: IconName;
}

export const GUIDE_STEPS: readonly GuideStep[] = [
  { id: "welcome", title: "wz.s1", icon: "sparkle" },
  { id: "studio", title: "wz.s0", icon: "building" },
  { id: "apps", title: "wz.s2", icon: "folder" },
  { id: "keys", title: "wz.s3", icon: "key" },
  { id: "tools", title: "wz.s4", icon: "package" },
  { id: "read", title: "wz.s5", icon: "refresh" },
];

export interface WorkspaceFacts {
  folders: number;
  studios: number;
  accounts: number;
  /** The tools of the last status answer; empty while unknown. */
  tools: readonly LocalTool[];
  liveRead: boolean;
}

/** The tools the program can download itself; the guide waits for those. */
export const DOWNLOADABLE = new Set(["ffmpeg", "chrome"]);

function tools_ready(tools: readonly LocalTool[]): boolean {
  return tools.length > 0 && tools.every((tool) => !DOWNLOADABLE.has(tool.id) || tool.found);
}

/** Done marks by step index; the first two also count once the user went past them. */
export function done_steps(facts: WorkspaceFacts, current: number): boolean[] {
  return [
    facts.folders > 0 || current > 0,
    facts.studios > 0 || current > 1,
    facts.folders > 0,
    facts.accounts > 0,
    tools_ready(facts.tools),
    facts.liveRead,
  ];
}
