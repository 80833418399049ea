// @vitest-environment happy-dom
// A long table drawn a window at a time over a stand-in layout (the page here lays nothing out):
// the body's rows one under another from where the test puts its top, each row as tall as the test
// says and each gap as its style says; the view is the window's height from 0.
import { options, render } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { LineMetrics } from "../../src/ui/line_heights";
import { take_over_stand } from "../../src/ui/list_places";
import { LongTableBody } from "../../src/ui/LongTableBody";

const ROWS = 500;
const ESTIMATE: LineMetrics = { height: 49, perLine: 1, gap: 0 };
// The mean of the rows the table drawn before (in another language) measured.
const TAKEN: LineMetrics = { height: 101.54, perLine: 1, gap: 0 };
/** Draws of the body in a row past which the page would never draw a frame again. */
const ENDLESS = 100;

interface Layout {
  /** The body's top edge below the view's. */
  top: number;
  /** A row's height each time it is laid out. */
  row(index: number): number;
}

let layout: Layout = { top: 0, row: () => 0 };
/** The body's draws since the test began. */
let draws = 0;

function height_of(element: Element): number {
  if (element.classList.contains("line-gap")) return Number.parseFloat((element.firstElementChild as HTMLElement).style.height);
  return element instanceof HTMLElement && element.dataset["row"] !== undefined ? layout.row(Number(element.dataset["row"])) : 0;
}

function rect_of(element: Element): DOMRect {
  if (element instanceof HTMLTableSectionElement) {
    return new DOMRect(0, layout.top, 800, [...element.children].reduce((sum, child) => sum + height_of(child), 0));
  }
  const body = element.parentElement;
  if (!(body instanceof HTMLTableSectionElement)) return new DOMRect(0, 0, 0, 0);
  let top = layout.top;
  for (let child = body.firstElementChild; child && child !== element; child = child.nextElementSibling) top += height_of(child);
  return new DOMRect(0, top, 800, height_of(element));
}

const own = {
  diffed: options.diffed,
  getBoundingClientRect: Element.prototype.getBoundingClientRect,
  offsetHeight: Object.getOwnPropertyDescriptor(HTMLElement.prototype, "offsetHeight")!,
};
beforeEach(() => {
  draws = 0;
  // A table drawn again and again within one render loop: stopped with an error rather than held for good.
  options.diffed = (vnode) => {
    if (typeof vnode.type === "function" && vnode.type.name === "WindowedBody" && ++draws > ENDLESS) throw new Error(`the table drew ${ENDLESS} times without a frame`);
    own.diffed?.(vnode);
  };
  Element.prototype.getBoundingClientRect = function (this: Element) {
    return rect_of(this);
  };
  Object.defineProperty(HTMLElement.prototype, "offsetHeight", { configurable: true, get: function (this: HTMLElement) { return rect_of(this).height; } });
});
afterEach(() => {
  act(() => render(null, document.body));
  if (own.diffed) options.diffed = own.diffed;
  else delete options.diffed;
  Element.prototype.getBoundingClientRect = own.getBoundingClientRect;
  Object.defineProperty(HTMLElement.prototype, "offsetHeight", own.offsetHeight);
});

/** The table as a shell drawn anew in another language shows it: taking over the lines of the one before. */
function TakenOverTable() {
  const table = useRef<HTMLTableElement>(null);
  useLayoutEffect(() => take_over_stand(table.current!.tBodies[0]!, TAKEN, null), []);
  return (
    <table ref={table}>
      <LongTableBody
        items={Array.from({ length: ROWS }, (_, index) => index)}
        columns={1}
        estimate={ESTIMATE}
        row={(index) => (
          <tr key={index} data-row={index}>
            <td>{index}</td>
          </tr>
        )}
      />
    </table>
  );
}

const gaps_in_view = () =>
  [...document.querySelectorAll("tbody > .line-gap")].filter((gap) => {
    const { top, bottom } = gap.getBoundingClientRect();
    return bottom > 0 && top < window.innerHeight;
  }).length;

describe("a long table that first shows with the lines of the one before it", () => {
  it("settles on the rows in view wherever its view lies among rows of two heights", () => {
    // Rows of one line and of a wrapped name, in no order; the view anywhere in the table's middle.
    const two_heights = (index: number) => ((index * 7919) % 13 < 6 ? 133 : 71);
    const endless: number[] = [];
    for (let top = -20_000; top > -26_000; top -= 97) {
      layout = { top, row: two_heights };
      draws = 0;
      try {
        act(() => render(<TakenOverTable />, document.body));
        expect(gaps_in_view(), `a gap in view at ${top}`).toBe(0);
      } catch (error) {
        if (!String(error).includes("without a frame")) throw error;
        endless.push(top);
      }
      act(() => render(null, document.body));
    }
    expect(endless, "views at which the table drew without end").toEqual([]);
  });

  it("waits for a frame after some draws in a row when its rows never keep a height", async () => {
    // Every row as tall as the number of draws so far says: no mean ever holds.
    layout = { top: -20_000, row: () => (draws % 2 === 0 ? 60 : 140) };
    act(() => render(<TakenOverTable />, document.body));
    const before_the_frame = draws;
    expect(before_the_frame).toBeLessThan(ENDLESS);
    await new Promise((resolve) => requestAnimationFrame(resolve));
    await new Promise((resolve) => requestAnimationFrame(resolve));
    expect(draws, "the table follows its view again in the next frame").toBeGreaterThan(before_the_frame);
  });
});
