import { describe, expect, it } from "vitest";
import {
  IMPORT_KEY,
  LIVE_PORTFOLIO_KEY,
  PORTFOLIO_CHECK_KEY,
  READ_ALL_KEY,
  SYSTEM_TOOLS_KEY,
  account_check_key,
  account_import_key,
  read_key,
} from "../../src/data/read_key";

// The separator shown as "|" so that the expected keys read as the texts they are.
const shown = (key: string) => key.replaceAll("\u001f", "|");

describe("read keys", () => {
  it.each<[string, string, string]>([
    ["one method of one app", read_key("f1a2", "apple.status"), "f1a2|apple.status|{}"],
    ["arguments in the order given", read_key("f1a2", "reviews.list", { days: 30, store: "ios" }), 'f1a2|reviews.list|{"days":30,"store":"ios"}'],
    ["a store-only app", read_key("ios:0a1b2c3d4e5f6a7b:123", "listing.live"), "ios:0a1b2c3d4e5f6a7b:123|listing.live|{}"],
    ["the live portfolio read", LIVE_PORTFOLIO_KEY, '*|portfolio.status|{"live":true}'],
    ["the portfolio read without the stores", PORTFOLIO_CHECK_KEY, "*|portfolio.status|{}"],
    ["the read-all group", READ_ALL_KEY, "*|readAll"],
    ["the import group", IMPORT_KEY, "*|import"],
    ["one account's import", account_import_key("0a1b2c3d4e5f6a7b"), "account:0a1b2c3d4e5f6a7b|store_apps.list"],
    ["one account's key check", account_check_key("0a1b2c3d4e5f6a7b"), "account:0a1b2c3d4e5f6a7b|account.check"],
    ["the tools of this machine", SYSTEM_TOOLS_KEY, "*|system.tools|{}"],
  ])("%s", (_case, key, expected) => {
    expect(shown(key)).toBe(expected);
  });
});
