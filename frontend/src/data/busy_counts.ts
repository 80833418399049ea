// Whether a portfolio read or an app import is on its way, for the buttons that start them: counted,
// since several can wait or run at once, and told in the state only when the answer changes.
import type { ServiceState } from "./service_parts";

export class BusyCounts {
  private liveReads = 0;
  private offlineReads = 0;
  private imports = 0;

  constructor(private readonly store: ServiceState) {}

  countPortfolioRead(kind: "live" | "offline", delta: 1 | -1): void {
    if (kind === "live") this.liveReads += delta;
    else this.offlineReads += delta;
    const portfolioBusy = this.liveReads > 0 ? "live" : this.offlineReads > 0 ? "offline" : null;
    if (portfolioBusy !== this.store.state().portfolioBusy) this.store.set({ portfolioBusy });
  }

  countImport(delta: 1 | -1): void {
    this.imports += delta;
    if (this.imports > 0 !== this.store.state().importBusy) this.store.set({ importBusy: this.imports > 0 });
  }
}
