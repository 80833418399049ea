// The listing changes of one store beside the conversion before and after each.
import { change_pct } from "../../../lib/store_data/growth";
import { compare_text } from "../../../lib/store_data/read_part";
import type { GrowthEffect } from "./growth_data";

const SHOWN_EFFECTS = 8;
const SHOWN_FILES = 3;

export interface EffectRow {
  effect: GrowthEffect;
  files: string[];
  /** Relative change of the conversion in percent, one decimal; null when it cannot be told. */
  difference: number | null;
}

export function effect_rows(effects: readonly GrowthEffect[] | null | undefined, store: string): EffectRow[] {
  return (effects ?? [])
    .filter((effect) => effect.store === store)
    .sort((a, b) => compare_text(b.event.date, a.event.date))
    .slice(0, SHOWN_EFFECTS)
    .map((effect) => {
      const difference = change_pct(effect.before?.conversion, effect.after?.conversion);
      return {
        effect,
        files: (effect.event.files ?? []).slice(0, SHOWN_FILES),
        difference: difference === null ? null : Math.round(difference * 10) / 10,
      };
    });
}
