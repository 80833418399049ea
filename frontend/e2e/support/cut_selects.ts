// Drop-down fields too narrow for their text: a select shows its chosen text cut off at its edge,
// with no overflow to measure, so each is compared with a hidden copy laid out at its natural width.
import type { Locator } from "playwright-core";

/** The accessible names of the matched selects that are narrower than their longest choice needs. */
export function cut_selects(selects: Locator): Promise<string[]> {
  return selects.evaluateAll((found) =>
    found.flatMap((select) => {
      const probe = select.cloneNode(true) as HTMLSelectElement;
      Object.assign(probe.style, { position: "absolute", visibility: "hidden", width: "max-content", maxWidth: "none" });
      select.after(probe);
      const needed = probe.getBoundingClientRect().width;
      probe.remove();
      return select.getBoundingClientRect().width + 0.5 < needed ? [select.getAttribute("aria-label") ?? ""] : [];
    }),
  );
}
