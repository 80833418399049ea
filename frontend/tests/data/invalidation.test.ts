import { describe, expect, it } from "vitest";
import { invalidated_key, invalidation_for_write } from "../../src/data/invalidation";
import { read_key } from "../../src/data/read_key";

describe("invalidation_for_write", () => {
  it.each([
    ["owner.play_rollout", ["apple.status", "play.status"], true],
    ["owner.ios_phased", ["apple.status", "play.status"], true],
    ["reviews.reply", ["reviews.list", "reviews.drafts"], false],
    ["owner.reply_send", ["reviews.list", "reviews.drafts"], false],
    ["prices.apply", ["prices.current", "prices.diff", "catalog.diff", "validate", "scan"], false],
    ["play.subscriptions", ["prices.current", "prices.diff", "catalog.diff", "validate", "scan"], false],
    ["apple.appinfo", ["project.listings", "project.editable", "listing.live", "validate", "scan", "aso.audit"], false],
    ["shots.render", ["art.live", "project.renders", "project.icon", "validate", "scan"], false],
    ["icons", ["art.live", "project.renders", "project.icon", "validate", "scan"], false],
    ["apple.testflight_groups", ["apple.testflight_status"], false],
    ["owner.testflight_testers", ["apple.testflight_status"], false],
    ["owner.ppo_start", ["apple.ppo_status"], false],
    ["play.games", ["games.status"], false],
    ["play.data_safety", ["project.declarations", "validate", "scan"], false],
    ["analytics.events", ["analytics.compare"], false],
    ["apple.release", null, true],
    [undefined, null, true],
  ])("a write of %s makes %j out of date (portfolio: %s)", (method, methods, portfolio) => {
    expect(invalidation_for_write(method)).toEqual({ methods, portfolio });
  });
});

describe("invalidated_key", () => {
  const prices = invalidation_for_write("prices.apply");

  it.each([
    [read_key("f1", "scan"), true],
    [read_key("f1", "validate", { strict: true }), true],
    [read_key("f1", "apple.status"), false],
    [read_key("f10", "scan"), false],
    [read_key("*", "scan"), false],
  ])("%j under a price write of f1: %s", (key, out_of_date) => {
    expect(invalidated_key(key, "f1", prices)).toBe(out_of_date);
  });

  it("takes every read of the target, and only of it, when the write may have changed anything", () => {
    const everything = invalidation_for_write(undefined);
    expect(invalidated_key(read_key("f1", "health"), "f1", everything)).toBe(true);
    expect(invalidated_key(read_key("f1x", "health"), "f1", everything)).toBe(false);
  });
});
