import clsx from "clsx";
import { page_text } from "../../../texts/page_text";
import { counter_state } from "../field_rules";

export function CharCounter({ text, limit }: { text: string; limit: number }) {
  const { n, tone } = counter_state(text, limit);
  return (
    <span class={clsx("ed-count", tone)} aria-label={page_text("ed.countAria", { n, limit })}>
      {n} / {limit}
    </span>
  );
}
