// @vitest-environment happy-dom
// Lists of tool data draw a screenful and count the rest.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { CutList, DRAWN_ROWS, drawn_rows, MoreRows, shared_rows } from "../../src/ui/MoreRows";

afterEach(() => act(() => render(null, document.body)));

describe("a long list of tool data", () => {
  it.each<[number, number, string | null]>([
    [5_000, DRAWN_ROWS, "+4700 more"],
    [DRAWN_ROWS, DRAWN_ROWS, null],
    [3, 3, null],
  ])("of %s rows draws %s and counts the rest", (total, drawn, more) => {
    const rows = Array.from({ length: total }, (_, n) => n);
    expect(drawn_rows(rows)).toHaveLength(drawn);
    act(() => render(<MoreRows total={total} />, document.body));
    expect(document.body.querySelector(".more-rows")?.textContent ?? null).toBe(more);
  });
});

describe("lists drawn one under another", () => {
  it.each<[string, number[], number, number[]]>([
    ["five lists of 300 draw one screenful, top first", [300, 300, 300, 300, 300], DRAWN_ROWS, [300, 0, 0, 0, 0]],
    ["short lists draw whole", [2, 0, 5], DRAWN_ROWS, [2, 0, 5]],
    ["the list that crosses the limit draws what is left", [120, 250, 40], DRAWN_ROWS, [120, 180, 0]],
    ["a list's own share splits again", [4, 9], 10, [4, 6]],
    ["no share at all draws nothing", [3, 3], 0, [0, 0]],
  ])("%s", (_case, counts, limit, drawn) => {
    expect(shared_rows(counts, limit)).toEqual(drawn);
  });

  it("counts the rows of a list left without a share", () => {
    act(() => render(<MoreRows total={300} limit={0} />, document.body));
    expect(document.body.querySelector(".more-rows")?.textContent).toBe("+300 more");
  });

  it.each<[string, number, number, number, string | null]>([
    ["a list with a share draws its rows and counts the rest", 5, 3, 3, "+2 more"],
    ["a list left without a share draws no empty list above its count", 300, 0, 0, "+300 more"],
  ])("%s", (_case, total, limit, items, more) => {
    const rows = drawn_rows(Array.from({ length: total }, (_, n) => n), limit).map((n) => <li key={n}>{n}</li>);
    act(() => render(<CutList class="findings" rows={rows} total={total} limit={limit} />, document.body));
    expect(document.body.querySelectorAll("ul.findings")).toHaveLength(items > 0 ? 1 : 0);
    expect(document.body.querySelectorAll("li")).toHaveLength(items);
    expect(document.body.querySelector(".more-rows")?.textContent ?? null).toBe(more);
  });
});
