// A page host for unit tests of the data layer: answers each command through a handler the test
// sets (null when none), records every call in order and lets the test emit host events.
import type { PageHost } from "../../src/host/page_host";

export type Handler = (args: Record<string, unknown>) => unknown;

export interface AnsweringHost {
  calls: { name: string; args: Record<string, unknown> }[];
  /** The command names called, in order, without the event subscriptions. */
  names(): string[];
  on(name: string, handler: Handler): void;
  emit(event: string, payload: unknown): void;
}

export function install_answering_host(handlers: Record<string, Handler> = {}): AnsweringHost {
  const calls: AnsweringHost["calls"] = [];
  const answer = new Map(Object.entries(handlers));
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const host: PageHost = {
    label: "main",
    invoke: (name, args = {}) => {
      calls.push({ name, args });
      try {
        return Promise.resolve(answer.get(name)?.(args) ?? null);
      } catch (failure) {
        return Promise.reject(failure);
      }
    },
    listen: (event, handler) => {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return Promise.resolve(() => Promise.resolve(void set.delete(handler)));
    },
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  return {
    calls,
    names: () => calls.map(({ name }) => name),
    on: (name, handler) => void answer.set(name, handler),
    emit: (event, payload) => listeners.get(event)?.forEach((handler) => handler(payload)),
  };
}

/** A storage that lives as long as the test. */
export function memory_storage(initial: Record<string, string> = {}): Pick<Storage, "getItem" | "setItem"> {
  const items = new Map(Object.entries(initial));
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => void items.set(key, value) };
}
