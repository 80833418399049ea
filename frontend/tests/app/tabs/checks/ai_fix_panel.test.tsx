// @vitest-environment happy-dom
// A finding's card scrolled far out of its long list is drawn anew when it comes back: the
// assistant panel's undo question, and the files ticked in it, live in the state the card keeps.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, expect, it } from "vitest";
import { DataContext, type ReadServices } from "../../../../src/data/data_context";
import type { AiFixState } from "../../../../src/app/tabs/checks/ai_fix_flow";
import { AiFixPanel } from "../../../../src/app/tabs/checks/AiFixPanel";
import type { ListedFinding } from "../../../../src/app/tabs/checks/scan_findings";
import { page_text } from "../../../../src/texts/page_text";

const ENTRY = { id: "f1", finding: { code: "privacy" }, quickFix: null, accepted: false, reported: true } as unknown as ListedFinding;
const DONE: AiFixState = {
  kind: "done",
  run: {
    runId: "run-1",
    outcome: { cancelled: false, timed_out: false, summary: "Fixed" },
    changes: [{}],
    diff: "",
    undoFiles: ["Info.plist", "notes.md"],
    outsideFiles: ["notes.md"],
  },
  lines: [],
};

let mount: HTMLElement;
let state: AiFixState;

/** The card's panel as the card holds it; `shown` false is the card scrolled far away. */
function draw(shown: boolean) {
  const panel = <AiFixPanel project="p1" entry={ENTRY} claude blocked={false} state={state} onState={(_id, next) => ((state = next), draw(true))} rescan={() => {}} />;
  render(<DataContext.Provider value={{} as ReadServices}>{shown ? panel : null}</DataContext.Provider>, mount);
}

const button = (text: string) => [...mount.querySelectorAll("button")].find((each) => each.textContent?.includes(text))!;
const outside_box = () => mount.querySelector<HTMLInputElement>(".ai-fix-outside input");

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  state = DONE;
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

it("keeps the undo question and its ticked files when the card is drawn anew", async () => {
  await act(() => draw(true));
  await act(() => button(page_text("ai.undo")).click());
  await act(() => outside_box()!.click());
  expect(outside_box()!.checked).toBe(true);

  await act(() => draw(false));
  await act(() => draw(true));
  expect(outside_box()?.checked).toBe(true);

  await act(() => button(page_text("common.cancel")).click());
  expect(outside_box()).toBeNull();
});
