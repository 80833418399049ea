// Changes typed into the app screen's editors wait here, per app folder and edit area, until the
// user reviews and saves them as one operation list. Typing into one field without pausing makes a
// single undo step, so undo walks back through what the user did rather than through keystrokes.
import type { PageClock } from "../lib/page_clock";
import { page_clock } from "../lib/page_clock";

export type EditArea = "listings" | "appinfo" | "catalog" | "testflight" | "art";

export type EditOp =
  | { kind: "config"; path: string; value?: unknown; remove?: boolean }
  | { kind: "listing"; store: string; lang: string; field: string; value: unknown }
  | { kind: "shotsCopy"; lang: string; scene: string; field: string; line?: number | string; value: unknown }
  | { kind: "contact"; field: string; value: unknown };

export interface PendingEdit {
  key: string;
  op: EditOp;
  area: EditArea;
  /** The value on disk when the edit was made. */
  saved: unknown;
}

type Pending = ReadonlyMap<string, PendingEdit>;

interface FolderEdits {
  pending: Pending;
  undo: Pending[];
  redo: Pending[];
  lastKey: string | null;
  lastAt: number;
}

export const MERGE_WINDOW_MS = 1200;
export const UNDO_DEPTH = 200;

export function edit_key(op: EditOp): string {
  switch (op.kind) {
    case "config":
      return `config:${op.path}`;
    case "listing":
      return `listing:${op.store}:${op.lang}:${op.field}`;
    case "shotsCopy":
      return `shotsCopy:${op.lang}:${op.scene}:${op.field}${op.line === undefined ? "" : `:${op.line}`}`;
    default:
      return `contact:${op.field}`;
  }
}

function op_value(op: EditOp): unknown {
  return op.kind === "config" && op.remove ? undefined : op.value;
}

// None and the empty text are the same "nothing" on both sides.
function comparable(value: unknown): string {
  return value === undefined || value === null || value === "" ? "null" : JSON.stringify(value);
}

export function equals_saved(op: EditOp, saved: unknown): boolean {
  return comparable(op_value(op)) === comparable(saved);
}

export class UnsavedEdits {
  private readonly folders = new Map<string, FolderEdits>();
  private readonly listeners = new Set<() => void>();
  private version = 0;

  constructor(private readonly clock: PageClock = page_clock) {}

  set(folder: string, op: EditOp, area: EditArea, saved: unknown): void {
    const record = this.record(folder);
    const key = edit_key(op);
    const now = this.clock.now();
    if (record.lastKey !== key || now - record.lastAt >= MERGE_WINDOW_MS) push_bounded(record.undo, record.pending);
    record.redo = [];
    record.lastKey = key;
    record.lastAt = now;
    const pending = new Map(record.pending);
    if (equals_saved(op, saved)) pending.delete(key);
    else pending.set(key, { key, op, area, saved });
    record.pending = pending;
    this.changed();
  }

  get(folder: string, key: string): PendingEdit | undefined {
    return this.folders.get(folder)?.pending.get(key);
  }

  list(folder: string, area?: EditArea): PendingEdit[] {
    const pending = this.folders.get(folder)?.pending;
    if (!pending) return [];
    return [...pending.values()].filter((edit) => area === undefined || edit.area === area);
  }

  count(folder: string, area?: EditArea): number {
    return this.list(folder, area).length;
  }

  dirtyProjects(): string[] {
    return [...this.folders].filter(([, record]) => record.pending.size > 0).map(([folder]) => folder);
  }

  canUndo(folder: string): boolean {
    return (this.folders.get(folder)?.undo.length ?? 0) > 0;
  }

  canRedo(folder: string): boolean {
    return (this.folders.get(folder)?.redo.length ?? 0) > 0;
  }

  undo(folder: string): void {
    this.step(folder, "undo", "redo");
  }

  redo(folder: string): void {
    this.step(folder, "redo", "undo");
  }

  clear(folder: string, area?: EditArea, { undoable = false }: { undoable?: boolean } = {}): void {
    const record = this.record(folder);
    if (undoable) push_bounded(record.undo, record.pending);
    record.pending = new Map([...record.pending].filter(([, edit]) => area !== undefined && edit.area !== area));
    record.lastKey = null;
    if (!undoable) {
      record.undo = [];
      record.redo = [];
    }
    this.changed();
  }

  /**
   * The ops a save has just written to the folder's files. Their pending edits go; an edit made
   * while the save ran stays pending, also one that changed a written field again. The undo and
   * redo steps forget the written fields, whose files now hold the written values, and keep the
   * steps of the other fields.
   */
  written(folder: string, ops: readonly EditOp[]): void {
    const record = this.folders.get(folder);
    if (!record) return;
    const written = new Map(ops.map((op) => [edit_key(op), op_text(op)]));
    record.pending = without(record.pending, (edit) => written.get(edit.key) === op_text(edit.op));
    const forget = (step: Pending) => without(step, (edit) => written.has(edit.key));
    record.undo = distinct_steps(record.undo.map(forget), record.pending);
    record.redo = distinct_steps(record.redo.map(forget), record.pending);
    record.lastKey = null;
    this.changed();
  }

  /** The operation list a save sends, in the plain text order of the keys. */
  ops(folder: string, area?: EditArea): EditOp[] {
    return this.list(folder, area)
      .sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0))
      .map((edit) => edit.op);
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  snapshot(): number {
    return this.version;
  }

  private step(folder: string, from: "undo" | "redo", to: "undo" | "redo"): void {
    const record = this.folders.get(folder);
    const restored = record?.[from].pop();
    if (!record || restored === undefined) return;
    push_bounded(record[to], record.pending);
    record.pending = restored;
    // The next change starts a step of its own instead of joining the one just undone.
    record.lastKey = null;
    this.changed();
  }

  private record(folder: string): FolderEdits {
    let record = this.folders.get(folder);
    if (!record) {
      record = { pending: new Map(), undo: [], redo: [], lastKey: null, lastAt: 0 };
      this.folders.set(folder, record);
    }
    return record;
  }

  private changed(): void {
    this.version += 1;
    for (const listener of [...this.listeners]) listener();
  }
}

function op_text(op: EditOp): string {
  return JSON.stringify(op);
}

function without(pending: Pending, drop: (edit: PendingEdit) => boolean): Pending {
  return new Map([...pending].filter(([, edit]) => !drop(edit)));
}

function same_pending(a: Pending, b: Pending): boolean {
  if (a.size !== b.size) return false;
  for (const [key, edit] of a) {
    const other = b.get(key);
    if (other === undefined || op_text(other.op) !== op_text(edit.op)) return false;
  }
  return true;
}

// Steps that no longer change anything (the same as the step next to them, or as what is pending
// now at the top of the stack) would make undo and redo presses that do nothing.
function distinct_steps(stack: readonly Pending[], current: Pending): Pending[] {
  const steps: Pending[] = [];
  for (const step of stack) {
    const previous = steps.at(-1);
    if (previous === undefined || !same_pending(previous, step)) steps.push(step);
  }
  while (steps.length > 0 && same_pending(steps.at(-1)!, current)) steps.pop();
  return steps;
}

function push_bounded(stack: Pending[], pending: Pending): void {
  stack.push(pending);
  if (stack.length > UNDO_DEPTH) stack.shift();
}

/** The page's one store of unsaved edits. */
export const unsaved_edits = new UnsavedEdits();
