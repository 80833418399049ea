// Reply texts typed into the reviews tab and not saved to their draft files yet, per app folder and
// draft file. They outlive the tab's views, so that a switch of tab, section or review finds them
// again, and last as long as the page.

export interface TypedReply {
  readonly text: string;
  /** The draft's saved reply the text was typed over. */
  readonly saved: string;
}

export class UnsavedReplies {
  private readonly folders = new Map<string, Map<string, TypedReply>>();
  private readonly listeners = new Set<() => void>();
  private version = 0;

  get(folder: string, file: string): TypedReply | undefined {
    return this.folders.get(folder)?.get(file);
  }

  /** Keeps what was typed over a draft; null forgets it (saved, or typed back to the saved text). */
  keep(folder: string, file: string, reply: TypedReply | null): void {
    const kept = this.folders.get(folder) ?? new Map<string, TypedReply>();
    const was_kept = kept.has(file);
    if (reply === null) kept.delete(file);
    else kept.set(file, reply);
    if (kept.size === 0) this.folders.delete(folder);
    else this.folders.set(folder, kept);
    // Listeners count replies; a keystroke in a reply already kept changes no count.
    if (was_kept !== (reply !== null)) this.changed();
  }

  count(folder: string): number {
    return this.folders.get(folder)?.size ?? 0;
  }

  any(): boolean {
    return this.folders.size > 0;
  }

  /** The folders holding typed replies, in the order the first reply of each was typed. */
  owners(): string[] {
    return [...this.folders.keys()];
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  snapshot(): number {
    return this.version;
  }

  private changed(): void {
    this.version += 1;
    for (const listener of [...this.listeners]) listener();
  }
}

/** The page's one store of typed replies. */
export const unsaved_replies = new UnsavedReplies();
