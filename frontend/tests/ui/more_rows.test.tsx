// @vitest-environment happy-dom
// Lists of tool data draw a screenful and count the rest.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { DRAWN_ROWS, drawn_rows, MoreRows } from "../../src/ui/MoreRows";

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
