// @vitest-environment happy-dom
// The pairing table of the settings with many single store apps: the candidates need the whole
// list indexed, so that is done once per app list, when a person first reaches a select, and a
// select gets its choices only then.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DataContext } from "../../../src/data/data_context";
import type { DataValue } from "../../../src/data/data_provider";
import { close_id } from "../../../src/lib/app_match_forms";
import type { AppRecord } from "../../../src/lib/app_record";
import type { Overrides } from "../../../src/host/host_records";
import { pairing_table } from "../../../src/screens/settings/pairing_rows";
import { PairingSection } from "../../../src/screens/settings/PairingSection";
import { NavCtx, type Nav } from "../../../src/shell/nav_context";
import { android_app, app_list, APPLE, DEFAULT_ACCOUNTS, ios_app, overrides, PLAY } from "../../support/app_list_inputs";

vi.mock("../../../src/lib/app_match_forms", async (original) => {
  const forms = await original<typeof import("../../../src/lib/app_match_forms")>();
  return { ...forms, close_id: vi.fn(forms.close_id) };
});

const SINGLES = 20;

/** Single apps on each store whose ids and names match none of the other store's. */
function singles(names: string): AppRecord[] {
  return app_list({
    apps: {
      [APPLE]: Array.from({ length: SINGLES }, (_, n) => ios_app(String(n), `com.one.ios${n}`, `${names} iOS ${n}`)),
      [PLAY]: Array.from({ length: SINGLES }, (_, n) => android_app(`org.two.app${n}`, `${names} Android ${n}`)),
    },
  });
}

let mount: HTMLElement;
const nav: Nav = { route: { screen: "settings" }, go: () => {}, openPalette: () => {}, openWelcome: () => {} };

let saved: Overrides[] = [];

function draw(apps: readonly AppRecord[]): void {
  // A new provider value each time, as every change of the page's data gives.
  const updateOverrides = async (edit: (before: Overrides) => Overrides) => void saved.push(edit(overrides()));
  const data = { apps, accounts: DEFAULT_ACCOUNTS, overrides: overrides(), iconFor: () => null, updateOverrides } as unknown as DataValue;
  act(() =>
    render(
      <DataContext.Provider value={data}>
        <NavCtx.Provider value={nav}>
          <PairingSection />
        </NavCtx.Provider>
      </DataContext.Provider>,
      mount,
    ),
  );
}

const close_forms = () => vi.mocked(close_id).mock.calls.length;
const selects = () => [...mount.querySelectorAll("select")];
const choices = (select: HTMLSelectElement) => [...select.options].slice(1).map((option) => option.text);

function first_choices(): string[] {
  const select = selects()[0]!;
  act(() => select.focus());
  return choices(select).slice(0, 2);
}

beforeEach(() => {
  saved = [];
  mount = document.createElement("div");
  document.body.append(mount);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

describe("the pairing table's candidates", () => {
  it("are worked out once per app list, when a select is first reached: each app's forms once, none again on a redraw", () => {
    const apps = singles("Old");
    vi.mocked(close_id).mockClear();
    draw(apps);
    expect(mount.querySelectorAll("select")).toHaveLength(2 * SINGLES);
    draw(apps);
    expect(close_forms()).toBe(0);
    expect(first_choices()).toEqual([expect.stringMatching(/^Old Android 0 · /), expect.stringMatching(/^Old Android 1 · /)]);
    expect(close_forms()).toBeLessThanOrEqual(apps.length);
    const first = close_forms();
    draw(apps);
    act(() => selects()[5]!.focus());
    expect(close_forms()).toBe(first);

    const next = singles("New");
    vi.mocked(close_id).mockClear();
    draw(next);
    expect(first_choices()).toEqual([expect.stringMatching(/^New Android 0 · /), expect.stringMatching(/^New Android 1 · /)]);
    expect(close_forms()).toBeGreaterThan(0);
  });
});

describe("a pairing select", () => {
  const apps = singles("Shown");
  const { rows, candidates_of } = pairing_table(apps);
  const offered = (row: number) => candidates_of(rows[row]!.app).map((candidate) => `${candidate.name} · ${(candidate.ios ?? candidate.android)!.app.bundleId}`);

  it("shows only its prompt until reached, so the table holds one option a row", () => {
    draw(apps);
    expect(selects()).toHaveLength(rows.length);
    expect(mount.querySelectorAll("option")).toHaveLength(rows.length);
    expect(selects().map((select) => select.selectedOptions[0]?.text)).toEqual(rows.map(() => "Pair with"));
  });

  it.each<[string, (select: HTMLSelectElement) => void]>([
    ["pressed with a pointer", (select) => select.dispatchEvent(new PointerEvent("pointerdown", { bubbles: true }))],
    ["focused by a key or a screen reader", (select) => select.focus()],
  ])("%s offers every candidate of its row, and the one chosen pairs the two apps", (_case, reach) => {
    draw(apps);
    const row = SINGLES + 3;
    const select = selects()[row]!;
    act(() => reach(select));
    expect(choices(select)).toEqual(offered(row));
    expect(choices(selects()[row - 1]!)).toEqual([]);

    const app = rows[row]!.app;
    const candidate = candidates_of(app)[2]!;
    act(() => {
      select.value = candidate.key;
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    const ios = (app.ios ?? candidate.ios)!.key;
    const android = (app.android ?? candidate.android)!.key;
    expect(saved).toEqual([overrides({ pairs: [{ ios, android }] })]);
  });
});
