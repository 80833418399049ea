import clsx from "clsx";
import { cli_state } from "../../data/cli_state";
import { useDataValue } from "../../data/data_provider";
import { MISSING } from "../../lib/format";
import { page_text } from "../../texts/page_text";

function app_line(info: ReturnType<typeof useDataValue>["info"]): string {
  if (!info) return MISSING;
  const debug = info.debug ? ` (${page_text("settings.debug")})` : "";
  return `ferroquill desktop ${info.version}${debug} · ${info.platform}`;
}

export function CliSection() {
  const data = useDataValue();
  const sidecar = data.sidecar;
  const cli = sidecar?.version ? `ferroquill ${sidecar.version}` : (data.sidecarError ?? page_text("foot.cliStarting"));
  const state = cli_state(data);
  const state_text = { running: page_text("set.running"), down: page_text("foot.cliDown"), starting: page_text("foot.cliStarting") }[state];
  const protocol = sidecar?.protocol ? `${sidecar.protocol} · ${page_text("settings.methods", { count: sidecar.methods.length })}` : MISSING;
  return (
    <dl class="set-facts">
      <dt>{page_text("settings.app")}</dt>
      <dd>{app_line(data.info)}</dd>
      <dt>CLI</dt>
      <dd>{cli}</dd>
      <dt>{page_text("set.protocol")}</dt>
      <dd>{protocol}</dd>
      <dt>{page_text("set.state")}</dt>
      <dd>
        <span class={clsx("side-dot-inline", state === "running" ? "tone-ok" : state === "down" ? "tone-bad" : "tone-neutral")} aria-hidden="true" />
        {state_text}
      </dd>
      <dt>{page_text("set.writes")}</dt>
      <dd>{page_text("set.writesText")}</dd>
    </dl>
  );
}
