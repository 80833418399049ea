// The stand-in tool's "system.tools" answer: the sample machine of cli-sim/data/tools.json, as
// the tool reports it when the program has downloaded nothing (no FERROQUILL_TOOL_PATH or
// FERROQUILL_CHROME).
import type { JsonObject, SampleTool, SampleTools } from "./sample_store";
import { command_line, succeeded, type ToolRunResult } from "./tool_runs";

const HOME_TOKEN = "{{home}}";

const in_home = (path: string, home: string) => (path.startsWith(HOME_TOKEN) ? home + path.slice(HOME_TOKEN.length) : path);

function tool_entry(tool: SampleTool, home: string): JsonObject {
  const there = tool.onThisMachine;
  return {
    id: tool.id,
    name: tool.name,
    usedFor: tool.usedFor,
    found: there !== null,
    status: there?.status ?? "missing",
    version: there?.version ?? null,
    required: tool.required,
    path: there ? in_home(there.path, home) : "",
    source: there ? "path" : null,
    install: tool.install,
  };
}

export function local_tools_result(now: Date, sample: SampleTools, home: string): ToolRunResult {
  const extra: JsonObject = { tools: sample.tools.map((tool) => tool_entry(tool, home)) };
  if (sample.androidSdk) {
    const { path, source, checked } = sample.androidSdk;
    extra["androidSdk"] = { path: in_home(path, home), source, checked: checked.map((place) => in_home(place, home)) };
  }
  return succeeded(now, { command: command_line("system.tools"), lines: ["[local] looking for the local tools"], extra }, undefined);
}
