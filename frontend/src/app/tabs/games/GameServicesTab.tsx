// The tab "games" of a game's app folder: Game Center and Play Games Services against the config,
// the two sync writes and the Play Games setup plan.
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import type { TabProps } from "../../tab_props";
import { ApiOffNotice } from "./ApiOffNotice";
import { GameItemsCard } from "./GameItemsCard";
import { read_games_status } from "./games_status";
import { GameStatusCard } from "./GameStatusCard";
import { LocaleMapCard } from "./LocaleMapCard";

export function GameServicesTab({ app }: TabProps) {
  const project = app.project?.id ?? null;
  const read = useRead(app.target, "games.status", { network: true, skip: project === null, shape: read_games_status });
  const hook = useWrite(project);
  if (project === null) return null;
  const status = read.data;
  const again = () => void read.refresh(true);
  return (
    <div class="games-tab">
      {status?.playApiDisabled && <ApiOffNotice api={status.playApiDisabled} project={project} reading={read.loading} again={again} />}
      <GameStatusCard read={read} project={project} hook={hook} after={again} />
      <GameItemsCard read={read} />
      {status && <LocaleMapCard status={status} />}
    </div>
  );
}
