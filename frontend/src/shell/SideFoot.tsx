import clsx from "clsx";
import { cli_state } from "../data/cli_state";
import { useDataValue } from "../data/data_provider";
import { page_text } from "../texts/page_text";
import { ReaderLine } from "./ReaderLine";
import { useStoresReadTime } from "./use_stores_read";

function cli_line(data: ReturnType<typeof useDataValue>): { tone: "ok" | "bad" | "neutral"; text: string } {
  // A tool that did not tell its version leaves no double space.
  const state = cli_state(data);
  if (state === "running") return { tone: "ok", text: page_text("foot.cli", { version: data.sidecar?.version ?? "" }).replace(/\s{2,}/g, " ") };
  if (state === "down") return { tone: "bad", text: page_text("foot.cliDown") };
  return { tone: "neutral", text: page_text("foot.cliStarting") };
}

export function SideFoot() {
  const data = useDataValue();
  const read = useStoresReadTime();
  const cli = cli_line(data);
  return (
    <footer class="side-foot">
      <p class="side-foot-line">
        <span class={clsx("side-dot-inline", `tone-${cli.tone}`)} aria-hidden="true" />
        {cli.text}
      </p>
      <p class="side-foot-line muted">
        {read === null ? page_text("foot.neverRead") : <time dateTime={read.at}>{page_text("foot.lastRead", { when: read.when })}</time>}
      </p>
      <ReaderLine />
    </footer>
  );
}
