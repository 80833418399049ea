// @vitest-environment happy-dom
// The pairing table of the settings with many single store apps: each app's candidates weigh every
// app of the other store, so they must be worked out when the app list changes, not at each redraw.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DataContext } from "../../../src/data/data_context";
import type { DataValue } from "../../../src/data/data_provider";
import { close_id } from "../../../src/lib/app_match_forms";
import type { AppRecord } from "../../../src/lib/app_record";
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

function draw(apps: readonly AppRecord[]): void {
  // A new provider value each time, as every change of the page's data gives.
  const data = { apps, accounts: DEFAULT_ACCOUNTS, overrides: overrides(), iconFor: () => null, updateOverrides: async () => {} } as unknown as DataValue;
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
const first_choices = () => [...(mount.querySelector("select")?.options ?? [])].slice(1, 3).map((option) => option.text);

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

describe("the pairing table's candidates", () => {
  it("are worked out once per app list: each app's forms once, none again on a redraw of the same list", () => {
    const apps = singles("Old");
    vi.mocked(close_id).mockClear();
    draw(apps);
    expect(mount.querySelectorAll("select")).toHaveLength(2 * SINGLES);
    expect(close_forms()).toBeLessThanOrEqual(apps.length);
    const first = close_forms();
    draw(apps);
    draw(apps);
    expect(close_forms()).toBe(first);

    const next = singles("New");
    vi.mocked(close_id).mockClear();
    draw(next);
    expect(close_forms()).toBeGreaterThan(0);
    expect(first_choices()).toEqual([expect.stringMatching(/^New Android 0 · /), expect.stringMatching(/^New Android 1 · /)]);
  });
});
