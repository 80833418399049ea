import clsx from "clsx";
import { useDataValue } from "../../data/data_provider";
import { MISSING } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { read_local_tools } from "../tools/local_tools";
import { tool_dot_tone } from "../tools/tool_rows";

export function DependenciesSection() {
  const data = useDataValue();
  const tools = data.sidecar ? (read_local_tools(data.sidecar.tool)?.tools ?? []) : null;
  return (
    <div class="set-stack">
      {tools === null ? (
        <p class="muted">{MISSING}</p>
      ) : (
        <ul class="set-tools">
          {tools.map((tool) => (
            <li key={tool.id}>
              <span class={clsx("side-dot-inline", `tone-${tool_dot_tone(tool)}`)} aria-hidden="true" />
              <span>{tool.name}</span>
              {tool.version && <code class="mono-id muted">{tool.version}</code>}
              {tool_dot_tone(tool) === "warn" && <span class="tone-warn">{page_text("deps.outdated", { version: tool.required ?? "" })}</span>}
              {tool.source === "app" && <span class="muted">{page_text("set.appCopy")}</span>}
            </li>
          ))}
        </ul>
      )}
      <p class="muted">{page_text("set.depsText")}</p>
    </div>
  );
}
