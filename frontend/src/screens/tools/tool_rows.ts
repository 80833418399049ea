// What one row of the tools list says and offers, and the figures above the list.
import type { ToolInfo, ToolName } from "../../host/host_records";
import type { Tone } from "../../lib/tone";
import type { IconName } from "../../ui/icon_names";
import type { LocalTool } from "./local_tools";
import type { RunningDownloads } from "./download_runs";

export interface ToolState {
  key: "deps.outdated" | "deps.appCopy" | "deps.installed" | "deps.missing";
  tone: Tone;
  /** The version the outdated tool needs. */
  version?: string;
}

export function tool_state(tool: LocalTool): ToolState {
  if (!tool.found) return { key: "deps.missing", tone: "warn" };
  if (tool.status === "outdated") return { key: "deps.outdated", tone: "warn", version: tool.required ?? "" };
  if (tool.source === "app") return { key: "deps.appCopy", tone: "info" };
  return { key: "deps.installed", tone: "ok" };
}

/** The dot of a tool's line where only a dot is shown: found and new enough, too old, or missing. */
export function tool_dot_tone(tool: LocalTool): Tone {
  if (!tool.found) return "neutral";
  return tool_state(tool).key === "deps.outdated" ? "warn" : "ok";
}

const TOOL_ICONS: Readonly<Record<string, IconName>> = {
  ffmpeg: "image",
  ffprobe: "search",
  chrome: "globe",
  xcode: "terminal",
  simctl: "phone",
  adb: "phone",
  git: "layers",
};

export function tool_icon(id: string): IconName {
  return TOOL_ICONS[id] ?? "package";
}

// ffprobe comes in FFmpeg's archive, so its row follows FFmpeg's download.
const PROGRAM_TOOL_OF: Readonly<Record<string, ToolName>> = { ffmpeg: "ffmpeg", ffprobe: "ffmpeg", chrome: "chrome" };

/** The program download a tool row belongs to, if any. */
export function program_tool_of(id: string): ToolName | null {
  return PROGRAM_TOOL_OF[id] ?? null;
}

export const DOWNLOAD_NAMES: Readonly<Record<ToolName, string>> = { chrome: "Chrome for Testing", ffmpeg: "ffmpeg" };

export type RowAction =
  | { kind: "progress"; tool: ToolName }
  | { kind: "remove"; tool: ToolName }
  | { kind: "download"; tool: ToolName; info: ToolInfo }
  | { kind: "unavailable" }
  | { kind: "getIt"; url: string }
  | { kind: "none" };

export function row_action(tool: LocalTool, infos: readonly ToolInfo[], running: RunningDownloads): RowAction {
  const program = program_tool_of(tool.id);
  if (program && running[program]) return { kind: "progress", tool: program };
  const info = infos.find((entry) => entry.tool === program);
  // ffprobe cannot be downloaded or removed on its own: it goes with FFmpeg.
  if (tool.install?.kind === "download" && info && tool.id !== "ffprobe") {
    if (info.installed) return { kind: "remove", tool: info.tool };
    return info.available ? { kind: "download", tool: info.tool, info } : { kind: "unavailable" };
  }
  if (!tool.found && tool.install?.kind === "link") return { kind: "getIt", url: tool.install.url };
  return { kind: "none" };
}

export interface ToolFigures {
  found: number;
  total: number;
  /** Missing or too old. */
  needs: number;
  /** Program downloads in the app's data folder. */
  inApp: number;
}

export function tool_figures(tools: readonly LocalTool[], infos: readonly ToolInfo[]): ToolFigures {
  const found = tools.filter((tool) => tool.found).length;
  const needs = tools.filter((tool) => tool_state(tool).tone === "warn").length;
  return { found, total: tools.length, needs, inApp: infos.filter((info) => info.installed).length };
}
