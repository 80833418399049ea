// The local tools the command-line tool uses, the two the program downloads itself, and the
// Android SDK: what this computer has, with downloads, removals and the ways to get the rest.
import clsx from "clsx";
import { useCallback, useEffect, useRef, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { useReadsBusy } from "../../data/read_hooks";
import { SYSTEM_TOOLS_KEY } from "../../data/read_key";
import { is_cancel_text } from "../../lib/cancel_text";
import { failure_text } from "../../lib/failure_text";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { PageHeader } from "../../ui/PageHeader";
import { AndroidSdkSection } from "./AndroidSdkSection";
import { DependencyFigures } from "./DependencyFigures";
import { DownloadCards } from "./DownloadCards";
import { read_local_tools } from "./local_tools";
import { TerminalSection } from "./TerminalSection";
import { tool_figures } from "./tool_rows";
import { read_tools, type ToolsReading } from "./tools_read";
import { ToolList } from "./ToolList";
import { useDepsActions } from "./use_deps_actions";
import { useRunningDownloads } from "./use_running_downloads";

function useToolsReading() {
  const data = useDataValue();
  const [reading, set_reading] = useState<ToolsReading | null>(null);
  const [error, set_error] = useState<string | null>(null);
  const mounted = useRef(true);
  useEffect(() => () => void (mounted.current = false), []);
  const read = useCallback(() => {
    read_tools(data.registry).then(
      (answer) => {
        if (!mounted.current) return;
        set_reading(answer);
        set_error(null);
      },
      (failure) => {
        const text = failure_text(failure);
        if (mounted.current && !is_cancel_text(text)) set_error(text);
      },
    );
  }, [data.registry]);
  useEffect(read, [read]);
  return { reading, error, read, mounted };
}

export function DependenciesScreen() {
  const data = useDataValue();
  const nav = useNav();
  const { reading, error: read_error, read, mounted } = useToolsReading();
  const busy = useReadsBusy(SYSTEM_TOOLS_KEY);
  const runs = useRunningDownloads();
  const home = data.info?.home ?? null;

  // Until the first read answers, the report the tool gave when it started stands in.
  const local = reading?.local ?? read_local_tools(data.sidecar?.tool);
  const downloads = reading?.downloads ?? [];
  const section = "section" in nav.route ? nav.route.section : undefined;
  const has_sdk = Boolean(local?.androidSdk);
  useEffect(() => {
    if (section) document.getElementById(section)?.scrollIntoView({ block: "start" });
  }, [section, has_sdk]);

  const { actions, action_error } = useDepsActions(data, runs, { read, mounted });

  return (
    <div class="screen deps-screen">
      <PageHeader
        icon="package"
        eyebrow={page_text("v2cfg.workspace")}
        title={page_text("nav.dependencies")}
        subtitle={page_text("deps.lead")}
        actions={
          <button type="button" class="btn" disabled={busy} aria-busy={busy} onClick={read}>
            <Icon name="refresh" class={clsx(busy && "read-spin")} />
            {page_text("deps.checkAgain")}
          </button>
        }
      />
      {read_error && <Notice tone="bad" text={<span class="selectable">{read_error}</span>} />}
      {action_error && <Notice tone="bad" text={<span class="selectable">{action_error}</span>} />}
      {local && <DependencyFigures figures={tool_figures(local.tools, downloads)} />}
      <ToolList tools={local?.tools ?? null} downloads={downloads} runs={runs} home={home} actions={actions} />
      {local?.androidSdk && <AndroidSdkSection sdk={local.androidSdk} home={home} actions={actions} />}
      <DownloadCards downloads={downloads} actions={actions} />
      <TerminalSection actions={actions} />
    </div>
  );
}
