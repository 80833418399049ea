import { clsx } from "clsx";
import type { TimeValue } from "../lib/format";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";
import { read_stamp, type ReadControlState } from "./read_stamp";

export interface ReadControlProps {
  state: ReadControlState & { refresh: (force?: boolean) => unknown };
  /** The button's text in place of "Refresh". */
  label?: string | undefined;
  now?: TimeValue;
}

export function ReadControl({ state, label, now }: ReadControlProps) {
  const stamp = read_stamp(state, now);
  return (
    <div class="read-control" data-state={stamp.status} data-paused={stamp.paused ? "true" : undefined}>
      {stamp.text && (
        <span class={clsx("read-stamp", stamp.error && "err")} title={stamp.title ?? undefined}>
          {stamp.text}
        </span>
      )}
      <button
        type="button"
        class="btn btn-ghost read-refresh"
        disabled={state.loading}
        aria-busy={state.loading}
        // A press asks for the stores now, even when the last read was moments ago.
        onClick={() => void state.refresh(true)}
      >
        <Icon name="refresh" {...(state.loading ? { class: "spin" } : {})} />
        {label ?? page_text("read.refresh")}
      </button>
    </div>
  );
}
