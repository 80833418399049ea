// The stand-in tool's "system.methods" answer: every announced method with its argument
// description, null for a method without arguments (cli-sim/src/methods/method_catalog.cpp).
import type { MethodDeclaration } from "./sample_store";
import { command_line, succeeded, type ToolRunResult } from "./tool_runs";

export function tool_methods_result(now: Date, declared: readonly MethodDeclaration[]): ToolRunResult {
  const methods = declared.map(({ method, title, description, kind, network, destructive, json, args }) => ({
    method,
    title,
    description,
    kind,
    network,
    destructive,
    json,
    args: args ?? null,
  }));
  return succeeded(now, { command: command_line("system.methods"), lines: [], extra: { methods } }, undefined);
}
