import { StoreMark } from "../../ui/StoreMark";
import { AppIcon } from "../../ui/AppIcon";
import { PhaseChip } from "../../ui/PhaseChip";
import { useFolderScreenshots } from "../../ui/use_folder_screenshots";
import type { PortfolioRow } from "./portfolio_row";
import { no_screenshots_note, store_lines } from "./store_lines";

export interface CardStripProps {
  row: PortfolioRow;
  name: string;
  icon: string | null;
}

/** A missing folder has nothing to render from. */
function screenshot_folder({ app }: PortfolioRow): string | null {
  return app.project && !app.project.missing ? app.project.id : null;
}

export function CardStrip({ row, name, icon }: CardStripProps) {
  const shots = useFolderScreenshots(screenshot_folder(row));
  if (shots.length > 0) {
    return (
      <div class="pf-card-strip shots" aria-hidden="true">
        {shots.map((source) => (
          <img key={source} class="pf-card-shot" src={source} alt="" draggable={false} />
        ))}
      </div>
    );
  }
  return (
    <div class="pf-card-strip lines">
      <AppIcon name={name} image={icon} class="pf-strip-icon" />
      <ul class="pf-store-lines">
        {store_lines(row).map((line) => (
          <li key={line.store} class="pf-store-line">
            <StoreMark store={line.store} />
            <span class="pf-store-name">{line.name}</span>
            <span class="pf-store-version">{line.version}</span>
            {line.now && <PhaseChip release={line.now} />}
          </li>
        ))}
      </ul>
      <p class="pf-strip-note muted">{no_screenshots_note(row)}</p>
    </div>
  );
}
