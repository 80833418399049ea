// The saved "health" read of every app listed. Only the read cache is asked: showing health starts
// no store read of its own. What reads health anew says so: reading everything, by
// ending, and a retry that read health again, through `reload`.
import { useCallback, useEffect, useMemo, useState } from "preact/hooks";
import { useReadsEnded } from "./read_hooks";
import { TAG_ALL } from "./read_key";
import { hostApi } from "../host/host_api";
import { read_succeeded } from "../host/tool_result";
import type { AppRecord } from "../lib/app_record";
import { read_health_data, type HealthData } from "../lib/attention";

/** The app's cached "health" read and when it was saved. */
export interface CachedHealth {
  h: HealthData;
  at: string;
}

async function cached_health(target: string): Promise<CachedHealth | null> {
  try {
    const answer = await hostApi.cached("health", target, {});
    if (!answer || !read_succeeded(answer.value, "health")) return null;
    const h = read_health_data(answer.value.data);
    return h === null ? null : { h, at: answer.at };
  } catch {
    return null;
  }
}

export interface CachedHealthView {
  healthOf(app: AppRecord): CachedHealth | null;
  reload(): void;
}

export function useCachedHealth(apps: readonly AppRecord[]): CachedHealthView {
  const targets = useMemo(() => apps.map((app) => app.target), [apps]);
  const targets_key = targets.join("\n");
  const [round, set_round] = useState(0);
  const [health, set_health] = useState<ReadonlyMap<string, CachedHealth | null>>(new Map());

  useEffect(() => {
    let current = true;
    void Promise.all(targets.map(async (target) => [target, await cached_health(target)] as const)).then((entries) => {
      if (current) set_health(new Map(entries));
    });
    return () => {
      current = false;
    };
  }, [targets_key, round]);

  const healthOf = useCallback((app: AppRecord) => health.get(app.target) ?? null, [health]);
  const reload = useCallback(() => set_round((value) => value + 1), []);
  useReadsEnded({ tags: [TAG_ALL] }, reload);
  return { healthOf, reload };
}
