// Which portfolio entry belongs to which app. The portfolio answer covers the app folders (by
// path) and the store-only apps the page named (by target); a live snapshot from an earlier read
// stands in where the last answer was only the offline check.
import type { ProjectView } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import type { PortfolioApp, PortfolioSummary } from "../lib/portfolio_app";
import type { Portfolio } from "./portfolio_answer";

export type { Portfolio } from "./portfolio_answer";

export interface LiveSnapshot {
  value: Portfolio;
  at: string;
}

const is_live = (entry: PortfolioApp | undefined) => entry?.release?.source === "live";

/** One answer's entries by folder path and by app id, the first of each as a search would find it. */
class EntryIndex {
  private readonly by_project = new Map<string, PortfolioApp>();
  private readonly by_app_id = new Map<string, PortfolioApp>();

  constructor(apps: readonly PortfolioApp[] | undefined) {
    for (const entry of apps ?? []) {
      if (entry.project !== undefined && !this.by_project.has(entry.project)) this.by_project.set(entry.project, entry);
      const id = entry.app?.id;
      if (id !== undefined && !this.by_app_id.has(id)) this.by_app_id.set(id, entry);
    }
  }

  project(path: string): PortfolioApp | undefined {
    return this.by_project.get(path);
  }

  /** A folder's entry: by its path first, then by the app id the tool gave it. */
  folder(folder: ProjectView): PortfolioApp | undefined {
    return this.by_project.get(folder.path) ?? this.by_app_id.get(folder.id);
  }
}

// The page asks for every app's entries each time it builds its rows: indexed once per answer,
// not searched per app.
export class PortfolioLookup {
  private readonly last: EntryIndex;
  private readonly snapshot: EntryIndex;

  constructor(portfolio: Portfolio | null, live: LiveSnapshot | null) {
    this.last = new EntryIndex(portfolio?.apps);
    this.snapshot = new EntryIndex(live?.value.apps);
  }

  statusOf(folder: ProjectView): PortfolioApp | undefined {
    return this.last.folder(folder);
  }

  liveOf(folder: ProjectView): PortfolioApp | undefined {
    const entry = this.statusOf(folder);
    return is_live(entry) ? entry : this.snapshot.folder(folder);
  }

  statusFor(app: AppRecord): PortfolioApp | undefined {
    if (app.project) return this.statusOf(app.project);
    return this.last.project(app.target) ?? this.snapshot.project(app.target);
  }

  liveFor(app: AppRecord): PortfolioApp | undefined {
    if (app.project) return this.liveOf(app.project);
    const entry = this.last.project(app.target);
    return is_live(entry) ? entry : this.snapshot.project(app.target);
  }

  /** The summary of a folder's entry in the last answer, else in the live snapshot. */
  summaryAt(path: string): PortfolioSummary | null {
    const entry = this.last.project(path) ?? this.snapshot.project(path);
    return entry?.summary ?? null;
  }
}

/**
 * The last summary seen per folder path, for the page's life: an answer that leaves a folder's
 * summary out must not unpair its store apps.
 */
export class FolderSummaries {
  private readonly by_path = new Map<string, PortfolioSummary>();

  update(folders: readonly ProjectView[], lookup: PortfolioLookup): void {
    for (const folder of folders) {
      const summary = lookup.summaryAt(folder.path);
      if (summary) this.by_path.set(folder.path, summary);
    }
  }

  of(folder: ProjectView): PortfolioSummary | null {
    return this.by_path.get(folder.path) ?? null;
  }
}
