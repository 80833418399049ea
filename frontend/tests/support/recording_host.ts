// A page host for unit tests: records every call and answers each with null.
import type { PageHost } from "../../src/host/page_host";

export interface RecordedCall {
  name: string;
  args: Record<string, unknown> | undefined;
}

export function install_recording_host(label = "main"): { calls: RecordedCall[]; emit: (event: string, payload: unknown) => void } {
  const calls: RecordedCall[] = [];
  const handlers = new Map<string, (payload: unknown) => void>();
  const host: PageHost = {
    label,
    invoke: (name, args) => {
      calls.push({ name, args });
      return Promise.resolve(null);
    },
    listen: (event, handler) => {
      handlers.set(event, handler);
      return Promise.resolve(() => Promise.resolve());
    },
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  return { calls, emit: (event, payload) => handlers.get(event)?.(payload) };
}
