import type { ComponentChildren } from "preact";
import { display_cut } from "../lib/display_cut";

/** One named value of a fact list (a `dl`): the name, then what it is. */
export function Fact({ label, children }: { label: ComponentChildren; children: ComponentChildren }) {
  return (
    <>
      <dt>{display_cut(label)}</dt>
      <dd>{display_cut(children)}</dd>
    </>
  );
}
