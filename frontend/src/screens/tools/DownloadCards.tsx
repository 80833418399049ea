import type { ToolInfo } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Card } from "../../ui/Card";
import { Icon } from "../../ui/Icon";
import type { DepsActions } from "./deps_actions";
import { DOWNLOAD_NAMES, tool_icon } from "./tool_rows";

const VERIFIED_BY = { chrome: "deps.verifyChrome", ffmpeg: "deps.verifyFfmpeg" } as const;

function DownloadCard({ info, actions }: { info: ToolInfo; actions: DepsActions }) {
  const title = [DOWNLOAD_NAMES[info.tool], info.version].filter(Boolean).join(" ");
  const sub = info.installed ? page_text("deps.inAppData", { folder: info.folder }) : page_text("deps.notDownloaded");
  return (
    <Card title={title} icon={tool_icon(info.tool)} sub={sub}>
      <dl class="deps-facts">
        <dt>{page_text("deps.source")}</dt>
        <dd class="selectable">{info.source}</dd>
        <dt>{page_text("deps.license")}</dt>
        <dd>{info.license}</dd>
        <dt>{page_text("deps.verify")}</dt>
        <dd>{page_text(VERIFIED_BY[info.tool])}</dd>
      </dl>
      <button type="button" class="btn btn-ghost" onClick={() => actions.open(info.licenseUrl)}>
        <Icon name="external" />
        {page_text("deps.licenseLink")}
      </button>
    </Card>
  );
}

export function DownloadCards({ downloads, actions }: { downloads: readonly ToolInfo[]; actions: DepsActions }) {
  if (downloads.length === 0) return null;
  return (
    <div class="deps-cards">
      {downloads.map((info) => (
        <DownloadCard key={info.tool} info={info} actions={actions} />
      ))}
    </div>
  );
}
