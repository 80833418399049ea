// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { copy_text } from "../../src/lib/copy_text";

type WriteText = (text: string) => Promise<void>;

function clipboard(write: WriteText | null): void {
  Object.defineProperty(navigator, "clipboard", {
    configurable: true,
    get: () => (write ? { writeText: write } : undefined),
  });
}

// The copy command sees the selected area; it reports what it copied and whether it worked.
function copy_command(works: boolean): { copied: string[] } {
  const seen = { copied: [] as string[] };
  document.execCommand = vi.fn((command: string) => {
    const area = document.querySelector("textarea");
    if (command === "copy" && area) seen.copied.push(`${area.className}|${area.readOnly}|${area.value}`);
    return works;
  });
  return seen;
}

afterEach(() => {
  vi.restoreAllMocks();
  document.body.replaceChildren();
});

describe("copy_text", () => {
  it("uses the clipboard interface when it accepts", async () => {
    const write = vi.fn<WriteText>(() => Promise.resolve());
    clipboard(write);
    const seen = copy_command(true);
    expect(await copy_text("ios:a:1")).toBe(true);
    expect(write).toHaveBeenCalledWith("ios:a:1");
    expect(seen.copied).toEqual([]);
  });

  it.each<[string, WriteText | null, boolean]>([
    ["the clipboard refuses and the copy command works", () => Promise.reject(new Error("NotAllowedError")), true],
    ["there is no clipboard interface and the copy command works", null, true],
    ["the clipboard refuses and the copy command fails", () => Promise.reject(new Error("NotAllowedError")), false],
  ])("copies through a hidden read-only area when %s", async (_case, write, works) => {
    clipboard(write);
    const seen = copy_command(works);
    expect(await copy_text("com.demostudio.starrun")).toBe(works);
    expect(seen.copied).toEqual(["sr|true|com.demostudio.starrun"]);
    expect(document.querySelectorAll("textarea")).toHaveLength(0);
  });
});
