// The command-line tool's report of the local tools and the Android SDK ("system.tools"), taken
// apart member by member: the report belongs to the tool, so anything unexpected is left out
// rather than trusted.
import { text_member } from "../../lib/text_member";

export type InstallKind = "download" | "link";

export interface LocalTool {
  id: string;
  name: string;
  found: boolean;
  /** "outdated" when the version found is too old; other values are the tool's own. */
  status: string | null;
  /** The version the command-line tool needs, when it needs a particular one. */
  required: string | null;
  version: string | null;
  /** "app" when the program's own download is the one in use. */
  source: string | null;
  usedFor: string;
  path: string;
  install: { kind: InstallKind; url: string } | null;
}

export interface AndroidSdk {
  /** Empty when the SDK was not found. */
  path: string;
  source: string;
  checked: string[];
}

export interface LocalTools {
  tools: LocalTool[];
  /** Null when the report says nothing about the SDK. */
  androidSdk: AndroidSdk | null;
}

const is_object = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

function install_of(value: unknown): LocalTool["install"] {
  const kind = text_member(value, "kind");
  const url = text_member(value, "url");
  if ((kind !== "download" && kind !== "link") || !url) return null;
  return { kind, url };
}

function local_tool(value: unknown): LocalTool | null {
  const id = text_member(value, "id");
  if (!is_object(value) || !id) return null;
  return {
    id,
    name: text_member(value, "name") || id,
    found: value["found"] === true,
    status: text_member(value, "status"),
    required: text_member(value, "required") || null,
    version: text_member(value, "version") || null,
    source: text_member(value, "source"),
    usedFor: text_member(value, "usedFor") ?? "",
    path: text_member(value, "path") ?? "",
    install: install_of(value["install"]),
  };
}

function android_sdk(value: unknown): AndroidSdk | null {
  if (!is_object(value)) return null;
  const checked = Array.isArray(value["checked"]) ? value["checked"].filter((place): place is string => typeof place === "string") : [];
  return { path: text_member(value, "path") ?? "", source: text_member(value, "source") ?? "", checked };
}

/** The tools and the SDK of a "system.tools" result; null when the result holds no tool list. */
export function read_local_tools(result: unknown): LocalTools | null {
  if (!is_object(result) || !Array.isArray(result["tools"])) return null;
  const tools = result["tools"].map(local_tool).filter((tool): tool is LocalTool => tool !== null);
  return { tools, androidSdk: android_sdk(result["androidSdk"]) };
}
