// Numbers, money, sizes, dates and ages written in the page language. Every helper that depends on
// the time takes "now" as a parameter, so a screen and its tests agree on one clock.
import { page_locale, page_text } from "../texts/page_text";

export const MISSING = "–";

/** A moment as the tool and the host hand it over: ISO text, epoch milliseconds or a Date. */
export type TimeValue = string | number | Date | null | undefined;

// Formatters are costly to build and the portfolio formats hundreds of figures per render.
const formatters = new Map<string, Intl.NumberFormat | Intl.DateTimeFormat | Intl.RelativeTimeFormat>();

function cached<T extends Intl.NumberFormat | Intl.DateTimeFormat | Intl.RelativeTimeFormat>(
  kind: string,
  options: object,
  build: (locale: string) => T,
): T {
  const locale = page_locale();
  const key = `${kind}|${locale}|${JSON.stringify(options)}`;
  let formatter = formatters.get(key);
  if (!formatter) {
    formatter = build(locale);
    formatters.set(key, formatter);
  }
  return formatter as T;
}

function number_format(options: Intl.NumberFormatOptions): Intl.NumberFormat {
  return cached("number", options, (locale) => new Intl.NumberFormat(locale, options));
}

/** A share between 0 and 1 as a percent; small shares keep one digit so 5.5% does not read as 6%. */
export function format_share(share: number): string {
  return number_format({ style: "percent", maximumFractionDigits: share < 0.1 ? 1 : 0 }).format(share);
}

export function format_number(value: number, digits = 0): string {
  return number_format({ minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
}

export function format_money(amount: number, currency: string): string {
  const digits = Number.isInteger(amount) ? 0 : 2;
  try {
    return number_format({
      style: "currency",
      currency,
      minimumFractionDigits: digits,
      maximumFractionDigits: digits,
    }).format(amount);
  } catch {
    // A code the platform refuses still names the currency for the reader.
    return `${format_number(amount, digits)} ${currency}`;
  }
}

export function format_bytes(bytes: number | null | undefined): string {
  if (!bytes) return MISSING;
  if (bytes >= 1_000_000) {
    const megabytes = bytes / 1_000_000;
    return `${format_number(megabytes, megabytes < 10 ? 1 : 0)} MB`;
  }
  return `${format_number(bytes / 1_000, 0)} KB`;
}

const CALENDAR_DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

function to_millis(time: TimeValue): number {
  if (time === null || time === undefined || time === "") return Number.NaN;
  if (time instanceof Date) return time.getTime();
  // A bare day of the stores' reports is that day where the user is; read as UTC midnight (the
  // platform's rule) it would show as the day before everywhere west of Greenwich.
  const day = typeof time === "string" ? CALENDAR_DAY.exec(time) : null;
  if (day) return new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])).getTime();
  return new Date(time).getTime();
}

export function format_date(time: TimeValue, now: TimeValue = Date.now()): string {
  const millis = to_millis(time);
  if (Number.isNaN(millis)) return MISSING;
  const date = new Date(millis);
  const same_year = date.getFullYear() === new Date(to_millis(now)).getFullYear();
  const options: Intl.DateTimeFormatOptions = same_year
    ? { day: "numeric", month: "short" }
    : { day: "numeric", month: "short", year: "numeric" };
  return cached("date", options, (locale) => new Intl.DateTimeFormat(locale, options)).format(date);
}

const MINUTE = 60;
const HOUR = 3_600;
const DAY = 86_400;

export function format_ago(time: TimeValue, now: TimeValue = Date.now()): string {
  const millis = to_millis(time);
  if (Number.isNaN(millis)) return page_text("time.never");
  const age = Math.round((to_millis(now) - millis) / 1000);
  // A clock that runs behind the store's reads the future: treat it as fresh.
  if (!(age >= 45)) return page_text("time.justNow");
  if (age >= 30 * DAY) return format_date(time, now);
  const options: Intl.RelativeTimeFormatOptions = { numeric: "auto", style: "short" };
  const relative = cached("relative", options, (locale) => new Intl.RelativeTimeFormat(locale, options));
  if (age < HOUR) return relative.format(-Math.round(age / MINUTE), "minute");
  if (age < DAY) return relative.format(-Math.round(age / HOUR), "hour");
  return relative.format(-Math.round(age / DAY), "day");
}
