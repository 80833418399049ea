import { useDataValue } from "../../data/data_provider";
import type { Studio } from "../../host/host_records";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { StudioMark } from "../../ui/StudioMark";

export function StudiosSection() {
  const data = useDataValue();
  const nav = useNav();
  if (data.studios.length === 0) return <p class="muted">{page_text("set.noStudios")}</p>;
  const line = (studio: Studio) => {
    const accounts = data.accounts.filter((account) => account.studio === studio.id);
    return page_text("set.studioLine", {
      play: accounts.filter((account) => account.kind === "play").length,
      apple: accounts.filter((account) => account.kind === "apple").length,
      apps: data.apps.filter((app) => app.studio === studio.id && !app.ignored).length,
    });
  };
  return (
    <div class="set-studios">
      {data.studios.map((studio) => (
        <button key={studio.id} type="button" class="set-studio" onClick={() => nav.go({ screen: "accounts", section: studio.id })}>
          <StudioMark studio={studio} size="md" />
          <span class="set-studio-text">
            <strong>{studio.name}</strong>
            <span class="muted">{line(studio)}</span>
          </span>
        </button>
      ))}
    </div>
  );
}
