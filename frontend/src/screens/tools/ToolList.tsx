import type { ToolInfo } from "../../host/host_records";
import { shorten_home } from "../../lib/home_path";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { Pill } from "../../ui/Pill";
import { Section } from "../../ui/Section";
import { Skeleton } from "../../ui/Skeleton";
import type { DepsActions } from "./deps_actions";
import type { RunningDownloads } from "./download_runs";
import type { LocalTool } from "./local_tools";
import { RowAction } from "./RowAction";
import { row_action, tool_icon, tool_state } from "./tool_rows";

interface ToolListProps {
  tools: readonly LocalTool[] | null;
  downloads: readonly ToolInfo[];
  runs: RunningDownloads;
  home: string | null;
  actions: DepsActions;
}

function ToolRow({ tool, downloads, runs, home, actions }: Omit<ToolListProps, "tools"> & { tool: LocalTool }) {
  const state = tool_state(tool);
  return (
    <li class="deps-row" data-tool={tool.id}>
      <span class="deps-row-icon">
        <Icon name={tool_icon(tool.id)} size={20} />
      </span>
      <div class="deps-row-main">
        <div class="deps-row-head">
          <strong>{tool.name}</strong>
          <Pill tone={state.tone} text={page_text(state.key, { version: state.version ?? "" })} />
          {tool.version && <Chip tone="outline" text={tool.version} />}
          {tool.required && <Chip tone="outline" text={page_text("v2cfg.needs", { version: tool.required })} />}
        </div>
        {tool.usedFor && <div class="deps-row-use">{tool.usedFor}</div>}
        {tool.path && (
          <div class="deps-row-path selectable" title={tool.path}>
            {shorten_home(tool.path, home)}
          </div>
        )}
      </div>
      <div class="deps-row-actions">
        <RowAction action={row_action(tool, downloads, runs)} runs={runs} actions={actions} />
      </div>
    </li>
  );
}

export function ToolList({ tools, ...rest }: ToolListProps) {
  const found = tools?.filter((tool) => tool.found).length ?? 0;
  const sub = tools ? page_text("deps.found", { found, total: tools.length }) : page_text("common.loading");
  return (
    <Section title={page_text("deps.tools")} icon="wrench" sub={sub}>
      {tools ? (
        <ul class="deps-rows">
          {tools.map((tool) => (
            <ToolRow key={tool.id} tool={tool} {...rest} />
          ))}
        </ul>
      ) : (
        <Skeleton lines={6} />
      )}
    </Section>
  );
}
