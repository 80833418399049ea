import { describe, expect, it } from "vitest";
import type { Account, AccountGrant, Studio } from "../../../src/host/host_records";
import { grant_state, studio_cards } from "../../../src/screens/accounts/studio_cards";

const studio = (id: string): Studio => ({ id, name: id, color: "indigo", logo: null, created: "" });
const account = (id: string, studio_id: string | null): Account => ({ id, label: id, kind: "play", created: "", studio: studio_id, profile: null, developerId: null });
const cards = (studios: Studio[], accounts: Account[]) =>
  studio_cards(studios, accounts).map((card) => [card.studio?.id ?? "none", card.accounts.map(({ id }) => id)]);

describe("the studio cards", () => {
  it.each([
    ["nothing yet", [], [], []],
    ["studios without accounts", [studio("s1")], [], [["s1", []]]],
    ["accounts without studios", [], [account("a", null)], [["none", ["a"]]]],
    ["every account in a studio", [studio("s1")], [account("a", "s1")], [["s1", ["a"]]]],
    [
      "accounts of a removed studio",
      [studio("s1")],
      [account("a", "s1"), account("b", "gone"), account("c", null)],
      [
        ["s1", ["a"]],
        ["none", ["b", "c"]],
      ],
    ],
  ])("%s", (_case, studios, accounts, expected) => {
    expect(cards(studios, accounts)).toEqual(expected);
  });
});

describe("the broker's Play permissions", () => {
  const grant = (changes: Partial<AccountGrant>): AccountGrant => ({
    packageName: "com.example.app",
    registered: true,
    missing: [],
    grants: [],
    enabledApis: [],
    ...changes,
  });

  it.each([
    ["not registered", grant({ registered: false, missing: ["x"] }), { text: "acct.notRegistered", tone: "bad" }],
    ["missing two", grant({ missing: ["reviews", "reporting"], grants: ["publisher"] }), { text: "acct.grantsMissing", tone: "warn", list: "reviews, reporting" }],
    ["granted", grant({ grants: ["publisher"] }), { text: "acct.grantsOk", tone: "ok" }],
    ["no data", grant({}), { text: "acct.grantsNone", tone: "neutral" }],
  ])("%s", (_case, given, expected) => {
    expect(grant_state(given)).toEqual(expected);
  });
});
