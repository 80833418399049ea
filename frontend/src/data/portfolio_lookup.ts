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

/** A folder's entry: by its path first, then by the app id the tool gave it. */
function folder_entry(apps: readonly PortfolioApp[] | undefined, folder: ProjectView): PortfolioApp | undefined {
  if (!apps) return undefined;
  return apps.find((entry) => entry.project === folder.path) ?? apps.find((entry) => entry.app?.id === folder.id);
}

const by_project = (apps: readonly PortfolioApp[] | undefined, project: string) => apps?.find((entry) => entry.project === project);

export class PortfolioLookup {
  constructor(
    private readonly portfolio: Portfolio | null,
    private readonly live: LiveSnapshot | null,
  ) {}

  statusOf(folder: ProjectView): PortfolioApp | undefined {
    return folder_entry(this.portfolio?.apps, folder);
  }

  liveOf(folder: ProjectView): PortfolioApp | undefined {
    const entry = this.statusOf(folder);
    return is_live(entry) ? entry : folder_entry(this.live?.value.apps, folder);
  }

  statusFor(app: AppRecord): PortfolioApp | undefined {
    if (app.project) return this.statusOf(app.project);
    return by_project(this.portfolio?.apps, app.target) ?? by_project(this.live?.value.apps, app.target);
  }

  liveFor(app: AppRecord): PortfolioApp | undefined {
    if (app.project) return this.liveOf(app.project);
    const entry = by_project(this.portfolio?.apps, app.target);
    return is_live(entry) ? entry : by_project(this.live?.value.apps, app.target);
  }

  /** The summary of a folder's entry in the last answer, else in the live snapshot. */
  summaryAt(path: string): PortfolioSummary | null {
    const entry = by_project(this.portfolio?.apps, path) ?? by_project(this.live?.value.apps, path);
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
