import { describe, expect, it } from "vitest";
import { apple_key_ready, developer_id_change, developer_id_valid, key_id_input } from "../../../src/screens/accounts/key_forms";

const ISSUER = "69a6de70-03db-47e3-e053-5b8c7c11a4d1";

describe("the App Store key form", () => {
  it.each([
    ["abc123defg", "ABC123DEFG"],
    ["abc123defgh", "ABC123DEFG"],
    ["Ab1", "AB1"],
  ])("types key id %s as %s", (typed, shown) => {
    expect(key_id_input(typed)).toBe(shown);
  });

  it.each([
    ["a complete form", "Team key", "ABC123DEFG", ISSUER, true],
    ["a blank name", "   ", "ABC123DEFG", ISSUER, false],
    ["a 9-character key id", "Team key", "ABC123DEF", ISSUER, false],
    ["a 35-character issuer id", "Team key", "ABC123DEFG", ISSUER.slice(1), false],
    ["an empty issuer id", "Team key", "ABC123DEFG", "", false],
  ])("asks for the .p8 file with %s: %s", (_case, label, keyId, issuerId, ready) => {
    expect(apple_key_ready({ label, keyId, issuerId })).toBe(ready);
  });
});

describe("the Play developer id of an account", () => {
  it.each([
    ["", true],
    ["  ", true],
    [" 5550000000000000001 ", true],
    ["1".repeat(25), true],
    ["1".repeat(26), false],
    ["555-000", false],
    ["developers/555", false],
  ])("%j is valid: %s", (typed, valid) => {
    expect(developer_id_valid(typed)).toBe(valid);
  });

  it.each([
    ["unchanged", "555", "555", undefined],
    ["unchanged but padded", "555", "  555 ", undefined],
    ["still none", null, "  ", undefined],
    ["set for the first time", null, " 777 ", "777"],
    ["changed", "555", "777", "777"],
    ["cleared", "555", " ", null],
  ] as const)("%s: saved %j, typed %j sends %j", (_case, saved, typed, sent) => {
    expect(developer_id_change(saved, typed)).toBe(sent);
  });
});
