// What the host's `tools_info` answers, from the program's own tool manifest
// (src/downloads/tool_manifest.json), for a build on the fixture's platform.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type { ToolInfo, ToolName } from "../../src/host/host_records";

interface Manifest {
  ffmpeg: { version: string; license: string; licenseUrl: string; sources: Record<string, string> };
  chrome: { license: string; licenseUrl: string };
}

const MANIFEST = fileURLToPath(new URL("../../../src/downloads/tool_manifest.json", import.meta.url));
const CHROME_SOURCE = "https://googlechromelabs.github.io/chrome-for-testing/";
/** The manifest lists no FFmpeg archives yet; the fixture's build has one of this size. */
export const FFMPEG_ARCHIVE_BYTES = 84_213_760;

export interface ToolsInfoOptions {
  /** The tools already in the app's data folder. */
  installed?: ToolName[];
  /** The tools this build has no download for. */
  unavailable?: ToolName[];
}

export function tools_info_answer(options: ToolsInfoOptions = {}): ToolInfo[] {
  const manifest = JSON.parse(readFileSync(MANIFEST, "utf8")) as Manifest;
  const installed = new Set(options.installed ?? []);
  const unavailable = new Set(options.unavailable ?? []);
  return [
    {
      tool: "ffmpeg",
      available: !unavailable.has("ffmpeg"),
      version: manifest.ffmpeg.version,
      size: unavailable.has("ffmpeg") ? null : FFMPEG_ARCHIVE_BYTES,
      license: manifest.ffmpeg.license,
      licenseUrl: manifest.ffmpeg.licenseUrl,
      source: manifest.ffmpeg.sources["windows"] ?? "",
      installed: installed.has("ffmpeg"),
      folder: "tools/bin",
    },
    {
      tool: "chrome",
      available: !unavailable.has("chrome"),
      version: null,
      size: null,
      license: manifest.chrome.license,
      licenseUrl: manifest.chrome.licenseUrl,
      source: CHROME_SOURCE,
      installed: installed.has("chrome"),
      folder: "tools/chrome",
    },
  ];
}
