import { describe, expect, it } from "vitest";
import type { AccountHealth } from "../../../src/data/data_state";
import type { AccountCheck } from "../../../src/host/host_records";
import { key_state } from "../../../src/screens/accounts/key_state";
import { account_counters } from "../../../src/screens/accounts/studio_cards";

const AT = "2025-03-14T08:00:00.000Z";
const checked = (check: Partial<AccountCheck>): AccountHealth => ({ check: { ok: true, ...check } as AccountCheck, at: AT });

describe("the key state badge", () => {
  it.each([
    ["ok", "acct.ok", "ok"],
    ["no-apps", "acct.noApps", "warn"],
    ["permission", "acct.permission", "warn"],
    ["revoked", "acct.revoked", "bad"],
    ["api-disabled", "acct.apiDisabled", "warn"],
    ["error", "acct.error", "bad"],
  ] as const)("status %s shows %s in tone %s, with the check's message as its title", (status, text, tone) => {
    expect(key_state(checked({ status, message: "what the store said" }))).toEqual({ text, tone, title: "what the store said" });
  });

  it("is not tested before any check, and not reachable after a failed one", () => {
    expect(key_state(undefined)).toEqual({ text: "acct.notTested", tone: "neutral" });
    expect(key_state({ error: "the sidecar did not start", at: AT })).toEqual({ text: "acct.error", tone: "bad", title: "the sidecar did not start" });
    expect(key_state(checked({ ok: false, error: "exit 2" }))).toEqual({ text: "acct.error", tone: "bad", title: "exit 2" });
  });

  it("shows no badge for a status it does not know", () => {
    expect(key_state(checked({ status: "suspended" as never }))).toBeNull();
    expect(key_state(checked({ status: "toString" as never }))).toBeNull();
  });

  it("counts working and failing keys apart from the untested ones", () => {
    const accounts = ["a", "b", "c", "d", "e"].map((id, n) => ({
      id,
      label: id,
      kind: n % 2 === 0 ? ("play" as const) : ("apple" as const),
      created: AT,
      studio: null,
      profile: null,
      developerId: null,
    }));
    const health: Record<string, AccountHealth> = {
      a: checked({ status: "ok" }),
      b: checked({ status: "revoked" }),
      c: { error: "down", at: AT },
      d: checked({ status: "suspended" as never }),
    };
    expect(account_counters([], accounts, health)).toEqual({ studios: 0, accounts: 5, play: 3, apple: 2, working: 1, failing: 3, untested: 1 });
  });
});
