// The write hook of a screen: runs one confirmed write at a time for an app folder and tells the
// screen's buttons which write is running.
import { useCallback, useMemo, useRef, useState } from "preact/hooks";
import type { WriteWithConfirmAnswer } from "../host/host_records";
import { useData } from "./data_context";
import { busy_mark } from "./write_busy";
import { run_write, type WriteAction } from "./write_action";

export interface WriteHook {
  /** The running write's method and JSON arguments joined by ":", or null. */
  busy: string | null;
  run: (action: WriteAction) => Promise<WriteWithConfirmAnswer | null>;
  isBusy: (method: string, args?: Record<string, unknown>) => boolean;
}

/**
 * The hook keeps its identity while no write starts or ends: the data provider's value changes at
 * every step of any read, and the parts of a screen drawn again only for new props take the hook.
 */
export function useWrite(projectId: string | null): WriteHook {
  const services = useData();
  const latest = useRef(services);
  latest.current = services;
  const [busy, set_busy] = useState<string | null>(null);

  const run = useCallback(
    async (action: WriteAction) => {
      if (!projectId) return null;
      set_busy(busy_mark(action.method, action.args));
      try {
        return await run_write(action, projectId, latest.current);
      } finally {
        set_busy(null);
      }
    },
    [projectId],
  );

  return useMemo(() => ({ busy, run, isBusy: (method, args = {}) => busy === busy_mark(method, args) }), [busy, run]);
}
