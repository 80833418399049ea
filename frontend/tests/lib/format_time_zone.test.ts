import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { format_date } from "../../src/lib/format";

// A file of its own: formatters keep the time zone they were made in, so no other date may have been
// formatted in this process before the zone is set.
const zone = process.env["TZ"];
beforeAll(() => {
  process.env["TZ"] = "America/Los_Angeles";
});
afterAll(() => {
  if (zone === undefined) delete process.env["TZ"];
  else process.env["TZ"] = zone;
});

describe("format_date west of Greenwich", () => {
  it.each([
    ["a bare day of a store report stays that day", "2026-05-01", "May 1"],
    ["a time with its offset is shown in local time", "2026-05-01T03:00:00Z", "Apr 30"],
  ])("%s", (_case, time, expected) => {
    expect(format_date(time, "2026-06-15T12:00:00Z")).toBe(expected);
  });
});
