import { afterEach, describe, expect, it } from "vitest";
import { asc_app_link, console_link, play_app_link, type ConsoleIds } from "../../src/lib/console_links";
import { CONSOLE_PAGES, console_page } from "../../src/lib/console_pages";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import { local_text } from "../../src/lib/local_text";
import { set_page_language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

const ASC = "https://appstoreconnect.apple.com";
const PLAY = "https://play.google.com/console";

const APPLE_PAGE_IDS = [
  "asc.apps",
  "asc.new-app",
  "asc.app-info",
  "asc.age-rating",
  "asc.encryption",
  "asc.app-privacy",
  "asc.pricing",
  "asc.version",
  "asc.app-review",
  "asc.testflight",
  "asc.iaps",
  "asc.subscriptions",
  "asc.ppo",
  "asc.payments",
  "asc.agreements",
  "asc.users",
  "asc.keys",
];
const PLAY_PAGE_IDS = [
  "play.dashboard",
  "play.app-content",
  "play.data-safety",
  "play.content-rating",
  "play.target-audience",
  "play.ads",
  "play.app-access",
  "play.foreground-service",
  "play.sensitive-permissions",
  "play.health-apps",
  "play.full-screen-intent",
  "play.store-listing",
  "play.store-settings",
  "play.listing-experiments",
  "play.releases",
  "play.production",
  "play.internal-testing",
  "play.publishing",
  "play.app-signing",
  "play.games-services",
  "play.bundle-explorer",
  "play.products",
  "play.subscriptions",
  "play.promo-codes",
  "play.vitals",
  "play.policy-status",
  "play.pre-registration",
  "play.app-list",
  "play.create-app",
  "play.reports-statistics",
  "play.reports-financial",
  "play.users",
  "play.api-access",
  "play.internal-sharing",
];

describe("the console page table", () => {
  it("has exactly the 51 pages the screens name, each once, in the store its id says", () => {
    expect(CONSOLE_PAGES.map((page) => page.id)).toEqual([...APPLE_PAGE_IDS, ...PLAY_PAGE_IDS]);
    for (const page of CONSOLE_PAGES) expect(page.store).toBe(page.id.startsWith("asc.") ? "apple" : "play");
  });

  it("keeps each store's scopes and path forms apart, with a label in both languages", () => {
    const bad = CONSOLE_PAGES.filter((page) =>
      page.store === "apple"
        ? !["account", "app"].includes(page.scope) || !page.path.startsWith("/")
        : !["app", "developer"].includes(page.scope) || page.path.startsWith("/") || page.path === "",
    );
    expect(bad).toEqual([]);
    const unlabelled = CONSOLE_PAGES.filter(
      (page) =>
        !page.label.en.startsWith(page.store === "apple" ? "App Store Connect > " : "Play Console > ") ||
        !page.label.tr.startsWith(page.store === "apple" ? "App Store Connect > " : "Play Console > "),
    );
    expect(unlabelled).toEqual([]);
  });

  it.each([
    ["play.dashboard", "app", "app-dashboard", "Play Console > Dashboard"],
    ["play.publishing", "app", "publishing", "Play Console > Publishing overview"],
    ["asc.app-info", "app", "/distribution/info", null],
    ["asc.version", "app", "/distribution/ios/version/inflight", null],
    ["asc.testflight", "app", "/testflight/ios", null],
    ["asc.keys", "account", "/access/integrations/api", null],
    ["play.production", "app", "tracks/production", null],
    ["play.vitals", "app", "vitals/crashes", null],
    ["play.users", "developer", "users-and-permissions", null],
    ["play.api-access", "developer", "api-access", null],
  ])("%s is a %s page at %s", (id, scope, path, label) => {
    const page = console_page(id);
    expect(page).toMatchObject({ scope, path });
    if (label !== null) expect(page?.label.en).toBe(label);
  });

  it("gives the label in the page language", () => {
    const dashboard = console_page("play.dashboard");
    set_page_language("tr");
    expect(dashboard && local_text(dashboard.label)).toBe("Play Console > Kontrol paneli");
  });
});

describe("console_link", () => {
  const ids: ConsoleIds = { appleAppId: "1458102276", playDeveloperId: "5093018771", playAppId: "4974430227" };

  it.each<[string, string, ConsoleIds, string | null]>([
    ["an App Store app page", "asc.version", ids, `${ASC}/apps/1458102276/distribution/ios/version/inflight`],
    ["an App Store account page needs no app", "asc.keys", {}, `${ASC}/access/integrations/api`],
    ["an App Store app page without an app id", "asc.testflight", { playAppId: "1" }, `${ASC}/apps`],
    ["a non-digit App Store app id", "asc.app-info", { appleAppId: "com.demo.star" }, `${ASC}/apps`],
    ["an App Store id with a path in it", "asc.app-info", { appleAppId: "1/../../x" }, `${ASC}/apps`],
    ["a Play app page", "play.production", ids, `${PLAY}/u/0/developers/5093018771/app/4974430227/tracks/production`],
    ["a Play developer page", "play.users", ids, `${PLAY}/u/0/developers/5093018771/users-and-permissions`],
    ["a Play app page without an app id", "play.vitals", { playDeveloperId: "5093018771" }, `${PLAY}/u/0/developers/5093018771/app-list`],
    ["a Play app id with letters", "play.vitals", { playDeveloperId: "5093018771", playAppId: "com.demo.star" }, `${PLAY}/u/0/developers/5093018771/app-list`],
    ["no Play developer id", "play.production", { playAppId: "4974430227" }, `${PLAY}/u/0/developers`],
    ["a Play developer id with letters", "play.users", { playDeveloperId: "50930a" }, `${PLAY}/u/0/developers`],
    ["ids with spaces around them", "play.dashboard", { playDeveloperId: " 7 ", playAppId: "8\n" }, `${PLAY}/u/0/developers/7/app/8/app-dashboard`],
    ["a page the table does not know", "play.nowhere", ids, null],
  ])("%s", (_, page, given, expected) => {
    expect(console_link(page, given)).toBe(expected);
  });
});

describe("asc_app_link", () => {
  it.each<[string | null, string]>([
    ["1458102276", `${ASC}/apps/1458102276/distribution`],
    ["a b/c", `${ASC}/apps/a%20b%2Fc/distribution`],
    ["", `${ASC}/apps`],
    [null, `${ASC}/apps`],
  ])("of %j is %s", (id, expected) => {
    expect(asc_app_link(id)).toBe(expected);
  });
});

describe("play_app_link", () => {
  const entry = (developerId: string | null, appId: string | null = "4974430227"): PortfolioApp => ({
    app: { platforms: { android: { packageName: "com.demo.star", appId, developerId } } },
  });
  const dashboard = (developer: string) => `${PLAY}/u/0/developers/${developer}/app/4974430227/app-dashboard`;

  it.each<[string, PortfolioApp | null, { developerId?: string | null } | null, string]>([
    ["the portfolio's developer id first", entry("111"), { developerId: "222" }, dashboard("111")],
    ["the account's when the portfolio has none", entry(null), { developerId: " 222 " }, dashboard("222")],
    ["the account's when the portfolio's has letters", entry("dev-111"), { developerId: "222" }, dashboard("222")],
    ["no developer id at all: the developers list", entry(null), null, `${PLAY}/u/0/developers`],
    ["a developer id of 26 digits is none", entry("1".repeat(26)), null, `${PLAY}/u/0/developers`],
    ["a developer id of 25 digits", entry("1".repeat(25)), null, dashboard("1".repeat(25))],
    ["no app id: the app list", entry("111", null), null, `${PLAY}/u/0/developers/111/app-list`],
    ["no portfolio entry", null, { developerId: "222" }, `${PLAY}/u/0/developers/222/app-list`],
  ])("%s", (_, portfolio, account, expected) => {
    expect(play_app_link(portfolio, account)).toBe(expected);
  });
});
