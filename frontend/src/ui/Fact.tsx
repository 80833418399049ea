import type { ComponentChildren } from "preact";

/** One named value of a fact list (a `dl`): the name, then what it is. */
export function Fact({ label, children }: { label: ComponentChildren; children: ComponentChildren }) {
  return (
    <>
      <dt>{label}</dt>
      <dd>{children}</dd>
    </>
  );
}
