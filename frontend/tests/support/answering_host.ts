// A page host for unit tests of the data layer: answers each command through a handler the test
// sets (null when none), records every call in order and lets the test emit host events. Unless
// the test sets its own, the start-up answer is made of the single commands' handlers.
import type { PageHost } from "../../src/host/page_host";
import { START_MEMBERS, START_MEMBER_CALLS } from "../../src/host/start_members";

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
      if (name === "page_start" && !answer.has(name)) return start_answer_of(answer);
      return answered(answer.get(name), args);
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

function answered(handler: Handler | undefined, args: Record<string, unknown>): Promise<unknown> {
  try {
    return Promise.resolve(handler?.(args) ?? null);
  } catch (failure) {
    return Promise.reject(failure);
  }
}

const NOT_YET = Symbol("not yet");

/**
 * The start-up answer of these handlers, as the host gives it: a member whose command fails is left
 * out with its error, and so is one not answered at once (a list the test holds back), to be asked
 * for later on its own. The tool is not running yet.
 */
export async function start_answer_of(handlers: Map<string, Handler>): Promise<Record<string, unknown>> {
  const start: Record<string, unknown> = { sidecar: null };
  const errors: Record<string, unknown> = {};
  for (const member of START_MEMBERS) {
    const { command, args } = START_MEMBER_CALLS[member];
    const value = answered(handlers.get(command), args);
    try {
      const found = await Promise.race([value, Promise.resolve(NOT_YET)]);
      if (found !== NOT_YET) start[member] = found;
    } catch (failure) {
      errors[member] = failure;
    }
  }
  return Object.keys(errors).length > 0 ? { ...start, errors } : start;
}

/** A promise the test keeps until it chooses to resolve it: a call the host holds back. */
export function held<T>(): { promise: Promise<T>; release(value: T): void } {
  let release: (value: T) => void = () => {};
  const promise = new Promise<T>((resolve) => (release = resolve));
  return { promise, release };
}

/** A storage that lives as long as the test. */
export function memory_storage(initial: Record<string, string> = {}): Pick<Storage, "getItem" | "setItem"> {
  const items = new Map(Object.entries(initial));
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => void items.set(key, value) };
}
