import { format_number } from "../../../lib/format";
import { metric_value_digits } from "./health_tiles";

/** "1.42 s", "412 MB", or "–" without a value. */
export function metric_value_text(value: number | null | undefined, unit: string | null | undefined): string {
  if (typeof value !== "number" || !Number.isFinite(value)) return "–";
  const text = format_number(value, metric_value_digits(value));
  return unit ? `${text} ${unit}` : text;
}
