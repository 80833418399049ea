import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { DEFAULT_SETTINGS } from "../../src/host/settings_defaults";

// The host's tests hold its default state file to the state the host writes on a first start.
function host_default_settings(): unknown {
  const path = fileURLToPath(new URL("../../../tests/fixtures/state/default.json", import.meta.url));
  return (JSON.parse(readFileSync(path, "utf8")) as { settings: unknown }).settings;
}

describe("the page's copy of the settings defaults", () => {
  it("equals the host's defaults", () => {
    expect(DEFAULT_SETTINGS).toEqual(host_default_settings());
  });

  it("cannot be changed by a screen for all the others", () => {
    expect(Object.isFrozen(DEFAULT_SETTINGS.notify.quietHours)).toBe(true);
    expect(() => {
      (DEFAULT_SETTINGS.refresh as { parallel: number }).parallel = 8;
    }).toThrow(TypeError);
  });
});
