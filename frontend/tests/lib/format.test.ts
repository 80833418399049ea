import { afterEach, describe, expect, it } from "vitest";
import {
  format_ago,
  format_bytes,
  format_date,
  format_money,
  format_number,
  format_share,
} from "../../src/lib/format";
import { set_page_language, type Language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

// Noon UTC keeps every date on the same calendar day in any time zone the tests may run in.
const NOW = "2026-06-15T12:00:00Z";
const seconds_before = (seconds: number) => new Date(Date.parse(NOW) - seconds * 1000).toISOString();

function in_language<T>(language: Language, run: () => T): T {
  set_page_language(language);
  return run();
}

describe("number formats", () => {
  it.each<[string, Language, () => string, string]>([
    ["a small share keeps no digit it does not need", "en", () => format_share(0.05), "5%"],
    ["a small share keeps one digit", "en", () => format_share(0.055), "5.5%"],
    ["a share from 0.1 on has no digits", "en", () => format_share(0.555), "56%"],
    ["a share in Turkish", "tr", () => format_share(0.055), "%5,5"],
    ["a number rounds to no digits by default", "en", () => format_number(1234.5), "1,235"],
    ["a number keeps exactly the digits asked for", "en", () => format_number(1234.5, 2), "1,234.50"],
    ["a number in Turkish", "tr", () => format_number(1234.5, 2), "1.234,50"],
    ["money with a fraction has two digits", "en", () => format_money(0.5, "USD"), "$0.50"],
    ["whole money has none", "en", () => format_money(5, "USD"), "$5"],
    ["whole yen have none either", "en", () => format_money(600, "JPY"), "¥600"],
    ["money in Turkish", "tr", () => format_money(149.99, "TRY"), "₺149,99"],
    ["a refused currency code follows the number", "en", () => format_money(1234.5, "EURO"), "1,234.50 EURO"],
    ["a refused code with a whole amount", "tr", () => format_money(3, "X1"), "3 X1"],
  ])("%s", (_case, language, run, expected) => {
    expect(in_language(language, run)).toBe(expected);
  });
});

describe("format_bytes", () => {
  it.each<[number | null | undefined, string]>([
    [undefined, "–"],
    [null, "–"],
    [0, "–"],
    [512, "1 KB"],
    [999_999, "1,000 KB"],
    [1_000_000, "1.0 MB"],
    [1_500_000, "1.5 MB"],
    [12_345_678, "12 MB"],
  ])("%s bytes → %s", (bytes, expected) => {
    expect(format_bytes(bytes)).toBe(expected);
  });

  it("writes the decimal comma in Turkish", () => {
    expect(in_language("tr", () => format_bytes(1_500_000))).toBe("1,5 MB");
  });
});

describe("format_date", () => {
  it.each<[string, Language, string | number | null | undefined, string]>([
    ["this year without the year", "en", "2026-03-05T12:00:00Z", "Mar 5"],
    ["another year with it", "en", "2025-03-05T12:00:00Z", "Mar 5, 2025"],
    ["epoch milliseconds", "en", Date.parse("2026-01-02T12:00:00Z"), "Jan 2"],
    ["Turkish order of day and month", "tr", "2026-03-05T12:00:00Z", "5 Mar"],
    ["Turkish with the year", "tr", "2025-03-05T12:00:00Z", "5 Mar 2025"],
    ["no value", "en", undefined, "–"],
    ["an unreadable time", "en", "yesterday-ish", "–"],
  ])("%s", (_case, language, time, expected) => {
    expect(in_language(language, () => format_date(time, NOW))).toBe(expected);
  });
});

describe("format_ago", () => {
  it.each<[string, Language, string | null | undefined, string]>([
    ["no value", "en", null, "never"],
    ["an unreadable time", "en", "soon", "never"],
    ["never in Turkish", "tr", undefined, "hiçbir zaman"],
    ["44 seconds", "en", seconds_before(44), "just now"],
    ["a time in the future", "en", seconds_before(-600), "just now"],
    ["45 seconds is a minute", "en", seconds_before(45), "1 min. ago"],
    ["90 seconds round to two minutes", "en", seconds_before(90), "2 min. ago"],
    ["minutes in Turkish", "tr", seconds_before(90), "2 dk. önce"],
    ["hours", "en", seconds_before(2 * 3600 + 1200), "2 hr. ago"],
    ["one day uses the language's word", "en", seconds_before(86_400), "yesterday"],
    ["one day in Turkish", "tr", seconds_before(86_400), "dün"],
    ["29 days", "en", seconds_before(29 * 86_400), "29 days ago"],
    ["31 days give the date", "en", seconds_before(31 * 86_400), "May 15"],
  ])("%s", (_case, language, time, expected) => {
    expect(in_language(language, () => format_ago(time, NOW))).toBe(expected);
  });
});
