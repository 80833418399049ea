// The panel of the last check or gallery run: its state, the command the tool ran, and the log.
import { useLayoutEffect, useRef } from "preact/hooks";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { Section } from "../../ui/Section";
import { run_log, run_state_text, type RunPanel } from "./run_panel";

export interface RunPanelViewProps {
  panel: RunPanel;
  home: string | null;
  onClose: () => void;
}

export function RunPanelView({ panel, home, onClose }: RunPanelViewProps) {
  const log = useRef<HTMLPreElement>(null);
  const text = run_log(panel, home);
  useLayoutEffect(() => {
    if (log.current) log.current.scrollTop = log.current.scrollHeight;
  }, [text]);
  const command = panel.result?.command;
  return (
    <Section
      icon="terminal"
      title={`${panel.title} · ${panel.project}`}
      sub={
        <span class="fo-run-state" role="status">
          {run_state_text(panel)}
          {command && (
            <>
              {" · "}
              <code>{command}</code>
            </>
          )}
        </span>
      }
      actions={
        <button type="button" class="btn btn-ghost" onClick={onClose}>
          <Icon name="x" />
          {page_text("common.close")}
        </button>
      }
    >
      {panel.error !== null && <Notice tone="bad" text={panel.error} />}
      <pre class="fo-run-log" ref={log} tabIndex={0}>
        {text}
      </pre>
    </Section>
  );
}
