// One app's tool answers turned into others before the page reads them: both the saved reads the
// page finds at once and the answers of new reads.
import type { ScriptedHostConfig } from "./scripted_host";

export type Turn = (data: unknown) => unknown;

/** The app's saved and new answers of the methods, their data turned. */
export function turned(target: string, methods: (method: string) => boolean, turn: Turn): (host: ScriptedHostConfig) => void {
  return (host) => {
    for (const [command, saved] of [["cache_get", true], ["sidecar_call", false]] as const) {
      for (const entry of host.keyed?.[command]?.entries ?? []) {
        const [entry_target, method] = entry.match;
        if (entry_target !== target || typeof method !== "string" || !methods(method) || !("value" in entry.outcome)) continue;
        const value = entry.outcome.value as Record<string, unknown> | null;
        const result = (saved ? value?.["value"] : value) as Record<string, unknown> | null;
        if (result === null || typeof result !== "object") continue;
        const damaged = { ...result, data: turn(result["data"]) };
        entry.outcome = { value: saved ? { ...value, value: damaged } : damaged };
      }
    }
  };
}
