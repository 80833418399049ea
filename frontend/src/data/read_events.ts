// What happens to one read key, told to every component that shows that key's data, so that a read
// started anywhere (a button, the automatic reading, a re-read after a write) updates all of them.
import { tool_result, type ToolResult } from "../host/tool_result";

export type ReadEvent =
  | { kind: "start" }
  | { kind: "done"; result: unknown }
  | { kind: "error"; error: string }
  /** The key's data is out of date after a change; whoever shows it reads again. */
  | { kind: "invalidate" };

export type ReadListener = (event: ReadEvent) => void;

/** The result of a "done" event as a tool result, when the read was a tool call. */
export function event_tool_result(event: { result: unknown }): ToolResult {
  return tool_result(event.result);
}

export class ReadEvents {
  private readonly listeners = new Map<string, Set<ReadListener>>();

  /** Returns the function that stops the calls. */
  on(key: string, listener: ReadListener): () => void {
    let set = this.listeners.get(key);
    if (set === undefined) {
      set = new Set();
      this.listeners.set(key, set);
    }
    set.add(listener);
    return () => {
      set.delete(listener);
      if (set.size === 0 && this.listeners.get(key) === set) this.listeners.delete(key);
    };
  }

  emit(key: string, event: ReadEvent): void {
    for (const listener of [...(this.listeners.get(key) ?? [])]) {
      try {
        listener(event);
      } catch {
        // One broken view must not keep the others from their data.
      }
    }
  }

  /** The keys some component shows. */
  keys(): string[] {
    return [...this.listeners.keys()];
  }

  /** Whether any component shows the key; the re-reads after a change skip keys that one does. */
  listened(key: string): boolean {
    return this.listeners.has(key);
  }
}
