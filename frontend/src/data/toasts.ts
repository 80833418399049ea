// The page's toast stack: at most four, closing by themselves after a while except job toasts,
// which follow their job's progress events until the job ends.
import type { SidecarProgress, ToolDownloadProgress } from "../host/host_events";
import type { PageClock } from "../lib/page_clock";
import { page_text } from "../texts/page_text";
import type { ToastKind, ToastRecord } from "./data_context";
import { progress_from_line, type JobProgress } from "./progress_from_line";

export interface ToastInput extends ToastRecord {
  progress?: JobProgress | null;
  lines?: string[];
}

export interface Toast extends ToastInput {
  id: string;
}

const MAX_TOASTS = 4;
const MAX_LINES = 40;
const CLOSE_AFTER_MS: Readonly<Record<Exclude<ToastKind, "job">, number>> = { bad: 9000, ok: 4500, info: 4500 };
// "12:04:09 [apple] text": the stamp and the tag go, also from a line that holds nothing else.
const LOG_PREFIX = /^\S+ \[[^\]]*\](?:\s|$)/;

/** The last non-empty line of a progress line, without its log prefix. */
function progress_text(line: string): string {
  const last = line.split(/\r?\n/).map((part) => part.trim()).filter((part) => part !== "").pop() ?? "";
  return last.replace(LOG_PREFIX, "").trim();
}

const ENDED_STAGES: ReadonlySet<string> = new Set(["done", "error", "cancelled"]);

export class ToastStore {
  private entries: Toast[] = [];
  private readonly timers = new Map<string, unknown>();
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly clock: PageClock,
    private readonly new_id: () => string,
  ) {}

  list(): readonly Toast[] {
    return this.entries;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  toast(record: ToastInput): string {
    const id = record.id ?? this.new_id();
    const kept = this.entries.filter((entry) => entry.id !== id);
    this.entries = [...kept, { ...record, id }].slice(-MAX_TOASTS);
    for (const gone of kept.filter((entry) => !this.entries.includes(entry))) this.stop_timer(gone.id);
    this.arm(id, record.kind);
    this.changed();
    return id;
  }

  updateToast(id: string, changes: Partial<ToastInput>): void {
    if (!this.entries.some((entry) => entry.id === id)) return;
    this.entries = this.entries.map((entry) => (entry.id === id ? { ...entry, ...changes, id } : entry));
    if (changes.kind !== undefined && changes.kind !== "job") this.arm(id, changes.kind);
    this.changed();
  }

  dismiss(id: string): void {
    this.stop_timer(id);
    const before = this.entries.length;
    this.entries = this.entries.filter((entry) => entry.id !== id);
    if (this.entries.length !== before) this.changed();
  }

  /** A tool's progress for the job toasts of its request. */
  sidecarProgress(progress: SidecarProgress): void {
    this.update_job(progress.job, (toast) => {
      if (typeof progress.total === "number") {
        return { progress: { done: typeof progress.n === "number" ? progress.n : 0, total: progress.total } };
      }
      if (typeof progress.line !== "string") return null;
      const lines = [...(toast.lines ?? []), progress.line].slice(-MAX_LINES);
      const changes: Partial<ToastInput> = { detail: progress_text(progress.line) || toast.detail, lines };
      const counted = progress_from_line(progress.line);
      if (counted) changes.progress = counted;
      return changes;
    });
  }

  toolDownload(progress: ToolDownloadProgress): void {
    if (ENDED_STAGES.has(progress.stage)) return;
    this.update_job(progress.job, () => ({
      detail: page_text(`dl.${progress.stage}`),
      progress: typeof progress.total === "number" && progress.total > 0 ? { done: progress.received, total: progress.total } : null,
    }));
  }

  private update_job(job: string | undefined, change: (toast: Toast) => Partial<ToastInput> | null): void {
    if (job === undefined) return;
    for (const toast of this.entries.filter((entry) => entry.job === job)) {
      const changes = change(toast);
      if (changes) this.updateToast(toast.id, changes);
    }
  }

  private arm(id: string, kind: ToastKind): void {
    this.stop_timer(id);
    if (kind === "job") return;
    this.timers.set(
      id,
      this.clock.setTimeout(() => {
        this.timers.delete(id);
        this.dismiss(id);
      }, CLOSE_AFTER_MS[kind]),
    );
  }

  private stop_timer(id: string): void {
    const timer = this.timers.get(id);
    if (timer !== undefined) this.clock.clearTimeout(timer);
    this.timers.delete(id);
  }

  private changed(): void {
    for (const listener of [...this.listeners]) listener();
  }
}
