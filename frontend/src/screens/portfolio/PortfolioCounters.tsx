import { Figure } from "../../ui/Figure";
import type { Counter } from "./portfolio_counters";

export function PortfolioCounters({ counters }: { counters: readonly Counter[] }) {
  return (
    <div class="pf-kpis">
      {counters.map((counter) => (
        <div key={counter.id} data-counter={counter.id} title={counter.title}>
          <Figure
            label={counter.label}
            value={counter.value}
            {...(counter.tone ? { tone: counter.tone } : {})}
            {...(counter.unit ? { unit: counter.unit } : {})}
            sub={counter.lines.map((line, n) => (
              <div key={n} class="pf-kpi-line">
                {line.strong !== undefined && <strong>{line.strong}</strong>} {line.text}
              </div>
            ))}
          />
        </div>
      ))}
    </div>
  );
}
