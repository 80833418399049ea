import { afterEach, describe, expect, it } from "vitest";
import { interrupted_fix_toasts } from "../../src/data/interrupted_fix_toasts";
import { set_page_language } from "../../src/texts/page_text";

const NOW = Date.parse("2025-12-13T20:20:00Z");

afterEach(() => set_page_language("en"));

describe("interrupted_fix_toasts", () => {
  it("says for each run cut short where its edits stay and when it started", () => {
    const start = {
      sidecar: null,
      interruptedFixRuns: [
        { job: "fix-2", folder: "/srv/apps/space", started: "2025-12-13T18:20:00Z" },
        { job: "fix-3", folder: null, started: "not a time" },
      ],
    };
    expect(interrupted_fix_toasts(start, NOW)).toEqual([
      {
        id: "interrupted-fix-fix-2",
        kind: "bad",
        title: "An AI fix ended with the program",
        detail: "Folder: /srv/apps/space · started: 2 hr. ago. Its edits stay uncommitted in the folder.",
      },
      {
        id: "interrupted-fix-fix-3",
        kind: "bad",
        title: "An AI fix ended with the program",
        detail: "Folder: Unknown · started: Unknown. Its edits stay uncommitted in the folder.",
      },
    ]);
  });

  it("speaks the page's language", () => {
    set_page_language("tr");
    const [toast] = interrupted_fix_toasts({ interruptedFixRuns: [{ job: "fix-2", folder: "/srv/a", started: null }] }, NOW);
    expect(toast?.title).toBe("Bir yapay zekâ düzeltmesi programla birlikte sona erdi");
    expect(toast?.detail).toBe("Klasör: /srv/a · başlangıç: Bilinmiyor. Yaptığı değişiklikler klasörde commit edilmemiş olarak duruyor.");
  });

  it.each([
    ["an older host without the member", { sidecar: null }],
    ["no runs", { interruptedFixRuns: [] }],
    ["a member of the wrong shape", { interruptedFixRuns: { job: "fix-2" } }],
    ["runs without a job", { interruptedFixRuns: [null, 5, { folder: "/srv/a" }] }],
    ["no answer", null],
  ])("shows nothing for %s", (_name, start) => {
    expect(interrupted_fix_toasts(start, NOW)).toEqual([]);
  });
});
