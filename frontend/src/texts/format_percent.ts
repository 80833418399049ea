import { page_locale } from "./page_text";

/** The en dash that stands for a figure that is missing or cannot be shown. */
const NO_FIGURE = "–";

/**
 * A fraction (0.0109 stands for 1.09 %) as a percent in the page's locale, with exactly `digits`
 * fraction digits. Infinite values count as missing: they only come from a division by zero.
 */
export function format_percent(value: unknown, digits = 2): string {
  if (typeof value !== "number" || !Number.isFinite(value)) return NO_FIGURE;
  return new Intl.NumberFormat(page_locale(), {
    style: "percent",
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
  }).format(value);
}

/**
 * A figure already in percent units ("20", "+1.5") with the sign where the page language puts it:
 * "20 %" in English, as the pages have always written it, and "%20" in Turkish, the form Turkish
 * number formatting gives, so that both forms never stand side by side.
 */
export function with_percent_sign(figure: string): string {
  if (page_locale() !== "tr-TR") return `${figure} %`;
  const sign = /^[+\-−]/.exec(figure)?.[0] ?? "";
  return `${sign}%${figure.slice(sign.length)}`;
}
