// What the read and write hooks take from the page's data provider, which owns the one registry.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { Settings } from "../host/host_records";
import type { ToolResult } from "../host/tool_result";
import type { ReadListener } from "./read_events";
import type { ReadRegistry } from "./read_registry";

export type ToastKind = "job" | "ok" | "bad" | "info";

export interface ToastRecord {
  /** A toast with the id of one on screen replaces it. */
  id?: string;
  kind: ToastKind;
  title: string;
  detail?: string | undefined;
  /** The job a "job" toast follows and can cancel. */
  job?: string;
}

export interface ReadServices {
  settings: Settings;
  registry: ReadRegistry;
  /** One read of a tool method for a target, through the registry on the lanes of the target's stores. */
  schedule(target: string, method: string, args: Record<string, unknown>, priority: number, force: boolean): Promise<ToolResult>;
  /** Listens to one read key's events; returns the function that stops it. */
  onRead(key: string, listener: ReadListener): () => void;
  /** Forgets the reads a change of the target made out of date; every read when no method is given. */
  invalidate(target: string, method?: string): void;
  /** Shows a toast; returns its id. */
  toast(record: ToastRecord): string;
  updateToast(id: string, changes: Partial<ToastRecord>): void;
}

export const DataContext = createContext<ReadServices | null>(null);

/** The registry alone, for the components that only show whether their reads are running. */
export const ReadRegistryContext = createContext<ReadRegistry | null>(null);

export function useData(): ReadServices {
  const value = useContext(DataContext);
  if (value === null) throw new Error("useData outside DataProvider");
  return value;
}
