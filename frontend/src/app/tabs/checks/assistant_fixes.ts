// The assistant panels of each app folder's checks: the findings that hold a run or its result, and
// the panels' states. They live as long as the page, not the tab: a run goes on, and its undo stays
// offered, while the user looks at another tab or app.
import type { AiFixState } from "./ai_fix_flow";
import type { OfferedAgain } from "./offered_again";
import type { ScanFinding } from "./scan_findings";

export interface FolderFixes {
  /** The panels not idle, by finding. */
  fixes: ReadonlyMap<string, AiFixState>;
  /** Their findings, listed while the scan no longer reports them. */
  kept: ReadonlyMap<string, ScanFinding>;
}

const NONE: FolderFixes = { fixes: new Map(), kept: new Map() };

export class AssistantFixes {
  private readonly folders = new Map<string, FolderFixes>();
  private readonly listeners = new Set<() => void>();

  /** The folder's panels; the same object until one of them changes. */
  of(project: string): FolderFixes {
    return this.folders.get(project) ?? NONE;
  }

  /** A panel's next state; an idle one lets its finding go. */
  show(project: string, id: string, state: AiFixState, finding: ScanFinding): void {
    const now = this.of(project);
    const idle = state.kind === "idle";
    const fixes = new Map(now.fixes);
    if (idle) fixes.delete(id);
    else fixes.set(id, state);
    // The list of findings is made again only when one comes to be kept or stops being kept.
    let kept = now.kept;
    if (idle === kept.has(id)) {
      const next = new Map(kept);
      if (idle) next.delete(id);
      else next.set(id, finding);
      kept = next;
    }
    this.put(project, { fixes, kept });
  }

  /** Runs offered again after the page was loaded anew, beside the panels open now. */
  offer(project: string, offered: readonly OfferedAgain[]): void {
    const now = this.of(project);
    this.put(project, {
      fixes: new Map([...now.fixes, ...offered.map(({ id, state }) => [id, state] as const)]),
      kept: new Map([...now.kept, ...offered.map(({ id, finding }) => [id, finding] as const)]),
    });
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  private put(project: string, folder: FolderFixes): void {
    if (folder.fixes.size === 0 && folder.kept.size === 0) this.folders.delete(project);
    else this.folders.set(project, folder);
    for (const listener of [...this.listeners]) listener();
  }
}

export const assistant_fixes = new AssistantFixes();
