// The saved "health" reads the page looked up, by app target, shared by every screen that shows
// health: the side bar and the portfolio list the same apps, and a portfolio of thousands would
// otherwise ask the read cache for each of them at every visit.
import type { HealthData } from "../lib/attention";

/** The app's cached "health" read and when it was saved. */
export interface CachedHealth {
  h: HealthData;
  at: string;
}

type LookUp = (target: string) => Promise<CachedHealth | null>;

export class SavedHealth {
  private readonly known = new Map<string, CachedHealth | null>();
  /** The round each target was last looked up in, answered or still asked. */
  private readonly looked = new Map<string, number>();
  private round = 0;
  private readonly listeners = new Set<() => void>();
  private ver = 0;
  private reloading = false;

  constructor(private readonly look_up: LookUp) {}

  /** Changes whenever what the store knows changes. */
  version(): number {
    return this.ver;
  }

  get(target: string): CachedHealth | null {
    return this.known.get(target) ?? null;
  }

  /** Looks up the targets not looked up since the last reload, and tells once they all answered. */
  want(targets: readonly string[]): void {
    const round = this.round;
    const fresh = targets.filter((target) => this.looked.get(target) !== round);
    if (fresh.length === 0) return;
    for (const target of fresh) this.looked.set(target, round);
    void Promise.all(fresh.map(async (target) => [target, await this.look_up(target).catch(() => null)] as const)).then((entries) => {
      // After a reload these answers may be older than what the reads since saved.
      if (round !== this.round) return;
      for (const [target, health] of entries) this.known.set(target, health);
      this.changed();
    });
  }

  /**
   * Reads saved new answers: whoever shows health looks every app up again, and sees the answers
   * it had until then. Every caller hears of the same reads' end at once; they make one reload.
   */
  reload(): void {
    if (this.reloading) return;
    this.reloading = true;
    queueMicrotask(() => {
      this.reloading = false;
      this.round += 1;
      this.changed();
    });
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private changed(): void {
    this.ver += 1;
    for (const listener of [...this.listeners]) listener();
  }
}
