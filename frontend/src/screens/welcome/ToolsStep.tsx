// The local tools the command-line tool reported, with downloads of the two the program installs.
import { useDataValue } from "../../data/data_provider";
import { open_external } from "../../data/desktop";
import { install_tool } from "../../data/tool_installs";
import { error_text } from "../../host/error_text";
import type { ToolName } from "../../host/host_records";
import { make_job_id } from "../../host/job_id";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import type { OneAction } from "../accounts/use_one_action";
import { DOWNLOADABLE } from "./guide_steps";
import { download_name, type LocalTool } from "./status_tools";
import { StepIntro } from "./StepFrame";

function useDownload(action: OneAction): (tool: ToolName) => void {
  const data = useDataValue();
  // The toast tells how the download went; the step's notice stays for the guide's own commands.
  return (tool) =>
    void action.run(`dl-${tool}`, async () => {
      const job = make_job_id(`dl-${tool}`);
      const name = download_name(tool);
      const toast = data.toast({ id: job, kind: "job", title: page_text("deps.downloading", { tool: name }), job });
      try {
        const answer = await install_tool(tool, job);
        data.updateToast(toast, { kind: "ok", title: page_text("deps.installedToast", { tool: name }), detail: answer });
        // The step's list is the tool's own report: asked again, it names the new copy.
        await data.readSidecar();
      } catch (failure) {
        data.updateToast(toast, { kind: "bad", title: page_text("deps.failed"), detail: error_text(failure) });
      }
    });
}

function ToolLine({ tool, busy, download }: { tool: LocalTool; busy: boolean; download: (tool: ToolName) => void }) {
  const link = tool.install?.kind === "link" ? tool.install.url : "";
  return (
    <li>
      <Icon name={tool.found ? "check" : "alert"} class={tool.found ? "tone-ok" : "tone-warn"} />
      <div class="wz-tool-text">
        <strong>
          {tool.name}
          {tool.version && ` · ${tool.version}`}
        </strong>
        {tool.usedFor && <span class="muted">{tool.usedFor}</span>}
      </div>
      {tool.found ? (
        <Chip tone={tool.source === "app" ? "info" : "ok"} text={page_text(tool.source === "app" ? "deps.appCopy" : "deps.installed")} />
      ) : DOWNLOADABLE.has(tool.id) ? (
        <button type="button" class="btn" disabled={busy} onClick={() => download(tool.id as ToolName)}>
          <Icon name="download" />
          {page_text("deps.download")}
        </button>
      ) : (
        link && (
          <button type="button" class="btn" onClick={() => void open_external(link).catch(() => {})}>
            <Icon name="external" />
            {page_text("deps.getIt")}
          </button>
        )
      )}
    </li>
  );
}

export function ToolsStep({ action, tools }: { action: OneAction; tools: readonly LocalTool[] }) {
  const download = useDownload(action);
  return (
    <>
      <StepIntro title={page_text("wz.toolsTitle")} lead={page_text("wz.toolsLead")} />
      {tools.length === 0 ? (
        <p class="muted">{page_text("common.loading")}</p>
      ) : (
        <ul class="wz-tools">
          {tools.map((tool) => (
            <ToolLine key={tool.id} tool={tool} busy={action.running !== null} download={download} />
          ))}
        </ul>
      )}
      <p class="acc-note">
        {page_text("wz.toolsNote")} <code>ferroquill doctor</code>
      </p>
    </>
  );
}
