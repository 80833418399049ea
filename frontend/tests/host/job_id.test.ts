import { describe, expect, it } from "vitest";
import { job_id_maker } from "../../src/host/job_id";

// The host's rule for job names.
const HOST_JOB_NAME = /^[A-Za-z0-9\-.:_]{1,64}$/;
const AT = Date.UTC(2025, 2, 14, 9, 0, 0);
const AT_36 = AT.toString(36);

describe("make_job_id", () => {
  it.each([
    ["a plain kind", "dl-ffmpeg", `dl-ffmpeg-${AT_36}-1`],
    ["blanks and colons", "read all:apple", `read-all-apple-${AT_36}-1`],
    ["characters outside ASCII, one dash each", "çekiş 🚀", `-eki----${AT_36}-1`],
    ["a kind of 50 characters, cut to 40", "k".repeat(50), `${"k".repeat(40)}-${AT_36}-1`],
    ["an empty kind", "", `-${AT_36}-1`],
  ])("%s", (_case, kind, expected) => {
    const make = job_id_maker(() => AT);
    expect(make(kind)).toBe(expected);
    expect(expected).toMatch(HOST_JOB_NAME);
  });

  it("tells apart two names made in the same millisecond by the counter", () => {
    const make = job_id_maker(() => AT);
    expect([make("scan"), make("scan"), make("validate")]).toEqual([
      `scan-${AT_36}-1`,
      `scan-${AT_36}-2`,
      `validate-${AT_36}-3`,
    ]);
  });

  it("stays within the host's rule for the longest kind at a far-off time", () => {
    const make = job_id_maker(() => Date.UTC(9999, 11, 31));
    for (let n = 0; n < 5; n++) expect(make("ä".repeat(80))).toMatch(HOST_JOB_NAME);
  });
});
