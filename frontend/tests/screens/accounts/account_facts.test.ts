import { describe, expect, it } from "vitest";
import type { AccountHealth } from "../../../src/data/data_state";
import type { Account, AccountCheck, ProjectView, StoreAppList } from "../../../src/host/host_records";
import { account_facts } from "../../../src/screens/accounts/account_facts";

const NOW = Date.parse("2025-03-14T09:00:00.000Z");
const play: Account = { id: "p1", label: "Play", kind: "play", created: "", studio: null, profile: "demo-play", developerId: "555" };
const apple: Account = { id: "a1", label: "Apple", kind: "apple", created: "", studio: null, profile: null, developerId: "555" };
const folder = (id: string, playAccount: string | null, appleAccount: string | null): ProjectView => ({
  id,
  path: `/w/${id}`,
  name: id,
  playAccount,
  appleAccount,
  added: "",
  missing: false,
  ferroquillPin: null,
});
const checked = (check: Partial<AccountCheck>): AccountHealth => ({ check: { ok: true, ...check } as AccountCheck, at: "" });
const imported = { value: { apps: [{}, {}, {}] } as unknown as StoreAppList, at: "2025-03-14T07:00:00.000Z" };

describe("the second line of an account row", () => {
  it.each([
    [
      "a Play key in a profile, imported, used by folders, checked through the broker",
      { account: play, imported, projects: [folder("f1", "p1", null), folder("f2", "p1", "a1"), folder("f3", null, null)], health: checked({ principal: "sa@demo.iam", source: "broker" }) },
      ["Google Play service account", "profile demo-play", "3 apps, read 2 hr. ago", "used by 2 folders", "Play developer id 555", "sa@demo.iam", "tokens from the credential broker"],
    ],
    [
      "a Play key with a local file and no developer id",
      { account: { ...play, developerId: null }, imported: null, projects: [], health: checked({ source: "file" }) },
      ["Google Play service account", "profile demo-play", "apps not imported yet", "no Play developer id", "local key file"],
    ],
    [
      "an App Store key still in the keychain: no Play facts even with a developer id or a source",
      { account: apple, imported: undefined, projects: [folder("f1", null, "a1")], health: checked({ source: "broker" }) },
      ["App Store Connect team key", "key not moved from the keychain yet", "apps not imported yet", "used by 1 folder"],
    ],
  ])("%s", (_case, input, texts) => {
    expect(account_facts({ ...input, now: NOW }).map(({ text }) => text)).toEqual(texts);
  });

  it("explains the profile's place and the developer id in tooltips", () => {
    const titles = account_facts({ account: play, imported: null, projects: [], health: undefined, now: NOW }).map(({ title }) => title);
    expect(titles[1]).toBe("~/.ferroquill");
    expect(titles[3]).toMatch(/^The digits after \/developers\//);
  });
});
