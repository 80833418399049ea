import { describe, expect, it } from "vitest";
import { plain_last_line, plain_output, progress_line } from "../../src/lib/plain_output";

describe("plain_output", () => {
  it.each([
    ["stamps and tags go, blank lines too", "10:00:01 [apple] one\n\n   \n10:00:02 [play] two\n", "one\ntwo"],
    ["Windows line ends", "10:00:01 [apple] one\r\n10:00:02 [apple] two\r\n", "one\ntwo"],
    ["a line without a stamp stays", "plain text\n10:00:02 [apple] two", "plain text\ntwo"],
    ["only a leading stamp goes", "10:00:01 [a] at 10:00:02 [b] later", "at 10:00:02 [b] later"],
    ["a stamp without a tag stays", "10:00:01 no tag", "10:00:01 no tag"],
    ["a one-digit hour is no stamp", "1:00:01 [a] x", "1:00:01 [a] x"],
    ["an empty tag goes", "10:00:01 [] x", "x"],
    ["nothing printed", undefined, ""],
  ])("%s", (_case, output, plain) => {
    expect(plain_output(output)).toBe(plain);
  });

  it("names the last line of the plain output", () => {
    expect(plain_last_line("10:00:01 [apple] one\n10:00:02 [apple] two\n\n")).toBe("two");
    expect(plain_last_line("")).toBe("");
  });

  it("keeps a progress line's tag, dropping only its time stamp", () => {
    expect(progress_line("10:00:01 [apple] uploading")).toBe("[apple] uploading");
    expect(progress_line("uploading 10:00:01 ")).toBe("uploading 10:00:01 ");
  });
});
