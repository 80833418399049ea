// The local tools as the command-line tool reports them in the status answer ("system.tools").
// The answer is the tool's own: anything without an id is skipped rather than shown half.
import type { SidecarStatus } from "../../host/host_records";

export interface LocalTool {
  id: string;
  name: string;
  found: boolean;
  version: string | null;
  /** "app" when the program's own download is in use. */
  source: string | null;
  usedFor: string;
  install: { kind: string; url: string } | null;
}

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

function install_of(value: unknown): LocalTool["install"] {
  if (typeof value !== "object" || value === null) return null;
  const { kind, url } = value as Record<string, unknown>;
  const kind_text = text(kind);
  return kind_text === null ? null : { kind: kind_text, url: text(url) ?? "" };
}

export function local_tools(status: SidecarStatus | null): LocalTool[] {
  const tool = status?.tool;
  const list = typeof tool === "object" && tool !== null ? (tool as Record<string, unknown>)["tools"] : null;
  if (!Array.isArray(list)) return [];
  return list.flatMap((entry: unknown) => {
    if (typeof entry !== "object" || entry === null) return [];
    const member = entry as Record<string, unknown>;
    const id = text(member["id"]);
    if (id === null) return [];
    return [
      {
        id,
        name: text(member["name"]) ?? id,
        found: member["found"] === true,
        version: text(member["version"]),
        source: text(member["source"]),
        usedFor: text(member["usedFor"]) ?? "",
        install: install_of(member["install"]),
      },
    ];
  });
}

/** The name a download goes by in its toasts. */
export const download_name = (tool: string) => (tool === "chrome" ? "Chrome for Testing" : "ffmpeg");
