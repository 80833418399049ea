import { describe, expect, it } from "vitest";
import {
  catalog_of,
  catalog_pushes,
  item_edit_count,
  item_limits,
  listing_path,
  name_member,
  price_text,
  product_path,
  saved_name,
  subscription_path,
  SUBSCRIPTION_PERIODS,
} from "../../../../src/app/editors/catalog/catalog_model";

describe("where the catalogue's fields live in the config", () => {
  it.each([
    [product_path("coins_small"), "products[id=coins_small]"],
    [subscription_path("Star Pass", "starpass_monthly"), "subscriptions[name=Star Pass].subscriptions[id=starpass_monthly]"],
    [listing_path(product_path("remove_ads"), "de", "description"), "products[id=remove_ads].listings.de.description"],
    [listing_path("subscriptions[name=Star Pass]", "tr", "name"), "subscriptions[name=Star Pass].listings.tr.name"],
  ])("%s", (path, expected) => {
    expect(path).toBe(expected);
  });

  it.each([
    ["an entry with only a name keeps writing it", { name: "Coins" }, "name", "Coins"],
    ["an entry with a title writes the title", { title: "Coins", description: "x" }, "title", "Coins"],
    ["an entry with both writes the title and shows it", { title: "Coins", name: "Old" }, "title", "Coins"],
    ["a language without an entry gets a title", undefined, "title", undefined],
    ["an entry with only a description gets a title", { description: "x" }, "title", undefined],
  ])("%s", (_case, entry, member, shown) => {
    expect(name_member(entry)).toBe(member);
    expect(saved_name(entry)).toBe(shown);
  });

  it("reads products and groups, leaving out entries no path can address", () => {
    const config = {
      products: [{ id: "coins", usd: 0.99 }, { type: "consumable" }, "junk", { id: "" }],
      subscriptions: [
        { name: "Star Pass", subscriptions: [{ id: "monthly", period: "P1M" }, { period: "P1Y" }] },
        { subscriptions: [{ id: "orphan" }] },
        { name: "Empty" },
      ],
    };
    const catalog = catalog_of(config);
    expect(catalog.products.map((product) => product.id)).toEqual(["coins"]);
    expect(catalog.groups.map((group) => [group.name, group.subscriptions.map((sub) => sub.id)])).toEqual([
      ["Star Pass", ["monthly"]],
      ["Empty", []],
    ]);
    expect(catalog_of({})).toEqual({ products: [], groups: [] });
  });

  it("reads an id or a group name that comes again once: its path addresses the first entry", () => {
    const config = {
      products: Array.from({ length: 5_000 }, (_, n) => ({ id: n % 2 === 0 ? "coins" : "gems", usd: n })),
      subscriptions: [
        { name: "Star Pass", subscriptions: [{ id: "monthly" }, { id: "monthly", period: "P1Y" }] },
        { name: "Star Pass", subscriptions: [{ id: "yearly" }] },
      ],
    };
    const catalog = catalog_of(config);
    expect(catalog.products).toEqual([{ id: "coins", usd: 0 }, { id: "gems", usd: 1 }]);
    expect(catalog.groups.map((group) => [group.name, group.subscriptions])).toEqual([["Star Pass", [{ id: "monthly" }]]]);
  });
});

describe("limits, periods and the item head", () => {
  it.each([
    [{}, "iap", { name: 30, description: 45 }],
    [{ iap: { name: 35 } }, "iap", { name: 35, description: 45 }],
    [{ iap: { name: 35 }, appleSub: { description: 55 } }, "appleSub", { name: 30, description: 55 }],
  ] as const)("limits %j of %s are %j", (limits, kind, expected) => {
    expect(item_limits(limits, kind)).toEqual(expected);
  });

  it("offers exactly the six periods, with labels the same in every language", () => {
    expect(SUBSCRIPTION_PERIODS.map(({ value, label }) => `${value} ${label}`)).toEqual([
      "P1W 1 week",
      "P1M 1 month",
      "P2M 2 months",
      "P3M 3 months",
      "P6M 6 months",
      "P1Y 1 year",
    ]);
  });

  it("counts only the pending edits of the product itself", () => {
    const keys = [
      "config:products[id=coins].usd",
      "config:products[id=coins].listings.en.title",
      "config:products[id=coins_large].usd",
      "config:apple.name",
      "listing:apple:en-US:whatToTest",
    ];
    expect(item_edit_count(keys, product_path("coins"))).toBe(2);
    expect(item_edit_count(keys, product_path("coins_large"))).toBe(1);
    expect(item_edit_count(keys, product_path("remove_ads"))).toBe(0);
  });

  it.each([
    [4.99, "$4.99"],
    [0, "$0"],
    [undefined, null],
    ["4.99", null],
  ])("a base price %j reads %j", (usd, text) => {
    expect(price_text(usd)).toBe(text);
  });
});

describe("the store pushes", () => {
  const product = { id: "coins" };
  const group = { name: "Pass", subscriptions: [] };
  const methods = (pushes: ReturnType<typeof catalog_pushes>) => ({
    play: pushes.play?.map((push) => push.method) ?? null,
    apple: pushes.apple?.map((push) => `${push.method}:${push.done}`) ?? null,
  });

  it.each([
    [
      "both stores, products and groups",
      { play: [], apple: [] },
      { products: [product], groups: [group] },
      { play: ["play.products", "play.subscriptions"], apple: ["apple.iap:pushed", "apple.subscriptions:pushed", "apple.iap_review:uploaded"] },
    ],
    ["only groups: no product or review screenshot pushes", { play: [], apple: [] }, { products: [], groups: [group] }, { play: ["play.subscriptions"], apple: ["apple.subscriptions:pushed"] }],
    ["an App Store only folder has no Google Play column", { apple: [] }, { products: [product], groups: [] }, { play: null, apple: ["apple.iap:pushed", "apple.iap_review:uploaded"] }],
    ["a Google Play only folder has no App Store column", { play: [] }, { products: [product], groups: [] }, { play: ["play.products"], apple: null }],
  ])("%s", (_case, data, catalog, expected) => {
    expect(methods(catalog_pushes(data, catalog))).toEqual(expected);
  });
});
