// @vitest-environment happy-dom
// The sections a settings search leaves: read from what each section shows, and only while there
// is a search, since the page draws again at every change of the program's data.
import { render } from "preact";
import { useRef } from "preact/hooks";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { section_element_id, SETTINGS_SECTIONS, type SectionId } from "../../../src/screens/settings/settings_sections";
import { shown_text } from "../../../src/screens/settings/shown_text";
import { useSearchMatches } from "../../../src/screens/settings/use_search_matches";

vi.mock("../../../src/screens/settings/shown_text", async (original) => {
  const module = await original<typeof import("../../../src/screens/settings/shown_text")>();
  return { ...module, shown_text: vi.fn(module.shown_text) };
});

let mount: HTMLElement;
let shown: readonly SectionId[] = [];

function Page({ search, tick }: { search: string; tick: number }) {
  const body = useRef<HTMLDivElement>(null);
  shown = useSearchMatches(body, search).sections;
  return (
    <div ref={body} data-tick={tick}>
      {SETTINGS_SECTIONS.map(({ id }) => (
        <div key={id} id={section_element_id(id)}>{id === "notifications" ? "Quiet hours" : `Section ${id}`}</div>
      ))}
    </div>
  );
}

const draw = (search: string, tick = 0) => act(() => render(<Page search={search} tick={tick} />, mount));
const reads = () => vi.mocked(shown_text).mock.calls.length;

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  vi.mocked(shown_text).mockClear();
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

describe("useSearchMatches", () => {
  it("reads no section while there is no search, however often the page is drawn", () => {
    for (let tick = 0; tick < 3; tick++) draw("  ", tick);
    expect(shown).toHaveLength(SETTINGS_SECTIONS.length);
    expect(reads()).toBe(0);
  });

  it("reads every section at each drawing while there is one", () => {
    draw("quiet");
    expect(shown).toEqual(["notifications"]);
    const once = reads();
    expect(once).toBeGreaterThanOrEqual(SETTINGS_SECTIONS.length);
    draw("quiet", 1);
    expect(reads()).toBeGreaterThan(once);
    draw("");
    expect(shown).toHaveLength(SETTINGS_SECTIONS.length);
  });
});
