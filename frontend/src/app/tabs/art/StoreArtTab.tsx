// The tab "art": the art live on the stores for every app; for an app folder also its rendered art.
import { useWrite } from "../../../data/write_hook";
import type { TabProps } from "../../tab_props";
import { LiveArtCard } from "./LiveArtCard";
import { RendersPart } from "./RendersPart";

export function StoreArtTab({ app }: TabProps) {
  const folder = app.project?.id ?? null;
  const hook = useWrite(folder);
  return (
    <div class="rev-tab art-tab">
      <LiveArtCard app={app} hook={folder === null ? null : hook} />
      {folder !== null && <RendersPart app={app} folder={folder} hook={hook} />}
    </div>
  );
}
