// Every report built from the stand-in tool's sample store, as the page tests' host answers it.
import { describe, expect, it } from "vitest";
import { build_fixture } from "../../e2e/support/fixtures";
import { portfolio_entry } from "../../e2e/support/portfolio";
import { analytics_csv, type AnalyticsData } from "../../src/exports/analytics_csv";
import { catalog_report, type CatalogReportData } from "../../src/exports/catalog_report";
import { data_safety_csv, declarations_report, type DeclarationsData } from "../../src/exports/declarations_report";
import { health_report, type HealthData } from "../../src/exports/health_report";
import { portfolio_csv } from "../../src/exports/portfolio_csv";
import { price_sheet_csv } from "../../src/exports/price_sheet_csv";
import type { ValidateData } from "../../src/exports/readiness_findings";
import { readiness_report } from "../../src/exports/readiness_report";
import { reviews_csv, type ExportedReview } from "../../src/exports/reviews_csv";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import type { PriceData } from "../../src/lib/store_data/prices";

const fixture = build_fixture();

function sample_app(slug: string) {
  const app = fixture.store.apps.find((candidate) => candidate.slug === slug);
  if (!app) throw new Error(`no sample app ${slug}`);
  return app;
}

const stored = <T>(slug: string, method: string) => sample_app(slug).reads[method]?.data as T;
const lines = (...text: string[]) => text.join("\n");

describe("reports of the sample store", () => {
  it("writes the portfolio with each app's current and next versions, empty where an app has no entry", () => {
    const studio = fixture.studios[0]?.name ?? null;
    const rows = fixture.apps.slice(0, 3).map(({ app, portfolio }) => ({
      name: app.name,
      studio,
      entry: portfolio_entry(portfolio, true, fixture.store.accounts) as PortfolioApp,
    }));
    expect(portfolio_csv([...rows, { name: "Word Garden", studio: null, entry: null }])).toBe(
      lines(
        "app,studio,ios bundle id,android package,ios version,ios state,android version,android state,next version,config problems,config warnings",
        "Star Run,Demo Studio,com.demostudio.starrun,com.demostudio.starrun,2.5.0,review,2.5.0,rollout,2.5.1,0,2",
        "Pocket Ledger,Demo Studio,com.demostudio.pocketledger,,1.8.2,live,,,1.9.0,1,0",
        "Tide Notes,Demo Studio,,com.demostudio.tidenotes,,,3.2.0,halted,3.2.1,0,1",
        "Word Garden,,,,,,,,,,",
        "",
      ),
    );
  });

  it("writes reviews with the formula guard on a hostile title, numbers bare and commas quoted", () => {
    const reviews = sample_app("star-run") as unknown as { reviews: ExportedReview[] };
    const [first, , , , play] = reviews.reviews;
    if (!first || !play) throw new Error("the sample store lost its reviews");
    const hostile: ExportedReview = { ...first, id: "starrun-evil", rating: 1, title: '=HYPERLINK("https://evil.example","win")', reply: null };
    expect(reviews_csv([first, play, hostile])).toBe(
      lines(
        "store,date,rating,territory,version,title,review,replied,reply",
        "App Store,2025-03-12,5,USA,2.4.0,Addictive!,Best runner I have played this year. The boss fights are great.,yes,Thank you! Boss rush lands in 2.5.",
        'Google Play,2025-03-13,5,en-US,2.4.0,,"Smooth on my Pixel, great music.",no,',
        'App Store,2025-03-12,1,USA,2.4.0,"\'=HYPERLINK(""https://evil.example"",""win"")",Best runner I have played this year. The boss fights are great.,no,',
        "",
      ),
    );
  });

  it("writes a price sheet sorted by product, store and region", () => {
    expect(price_sheet_csv(stored<PriceData>("tide-notes", "prices.current"))).toBe(
      lines(
        "product,store,region,currency,price,start_date,kind",
        "tide_pro,play,BR,BRL,24.45,,manual",
        "tide_pro,play,DE,EUR,4.59,,manual",
        "tide_pro,play,FR,EUR,4.59,,manual",
        "tide_pro,play,GB,GBP,3.94,,manual",
        "tide_pro,play,IN,INR,414.17,,manual",
        "tide_pro,play,JP,JPY,748,,manual",
        "tide_pro,play,KR,KRW,6637,,manual",
        "tide_pro,play,MX,MXN,84.83,,manual",
        "tide_pro,play,TR,TRY,159.68,,manual",
        "tide_pro,play,US,USD,4.99,,manual",
        "",
      ),
    );
  });

  it("writes a line per day of both stores' analytics, a figure the store lacks left empty", () => {
    const text = analytics_csv(stored<AnalyticsData>("star-run", "analytics.compare"));
    const written = text.split("\n");
    expect(written.slice(0, 3)).toEqual([
      "date,app store impressions,app store page views,app store downloads,play visitors,play acquisitions,play installs",
      "2025-02-15,5165,1601,211,8074,419,",
      "2025-02-16,5361,1661,219,8423,437,",
    ]);
    expect(written.slice(-2)).toEqual(["2025-03-14,5589,1732,285,8625,534,", ""]);
    expect(written).toHaveLength(1 + 28 + 1);
  });

  it("passes the Data safety answers on as the tool wrote them", () => {
    expect(data_safety_csv(stored<DeclarationsData>("star-run", "project.declarations"))).toBe(
      "Question ID,Response ID,Response value,Answer requirement,Human-friendly question label\n" +
        "PSL_DATA_COLLECTION_COLLECTS_PERSONAL_DATA,,true,REQUIRED,Does your app collect or share any of the required user data types?\n",
    );
  });

  it("writes the health report of both stores", () => {
    expect(health_report("Star Run", stored<HealthData>("star-run", "health"))).toBe(
      lines(
        "# Star Run: health 2025-03-14",
        "",
        "## Google Play",
        "",
        "Window: 2025-02-15 to 2025-03-14",
        "",
        "| metric | last day | 28 days (user-weighted) | bad behavior threshold |",
        "| --- | --- | --- | --- |",
        "| User-perceived crash rate | 0.79 % | 0.78 % | 1.09 % |",
        "| User-perceived ANR rate | 0.23 % | 0.23 % | 0.47 % |",
        "",
        "### Worst devices",
        "",
        "| device | crash rate | users |",
        "| --- | --- | --- |",
        "| samsung a12 | 7.10 % | 1840 |",
        "| xiaomi redmi note 9 | 3.30 % | 2210 |",
        "| google pixel 7 | 0.40 % | 3105 |",
        "| samsung s21 | 0.60 % | 2544 |",
        "",
        "### Top issues",
        "",
        "| type | cause | where | reports | users | last version |",
        "| --- | --- | --- | --- | --- | --- |",
        "| CRASH | java.lang.NullPointerException | com.getcapacitor.Bridge.getPermissionStates | 412 | 377 | 250 |",
        "| ANR | Input dispatching timed out | com.demostudio.starrun.audio.Mixer.flush | 96 | 88 | 250 |",
        "| CRASH | java.lang.OutOfMemoryError | android.graphics.Bitmap.createBitmap | 31 | 29 | 240 |",
        "",
        "## App Store",
        "",
        "| category | metric | version | value | goal |",
        "| --- | --- | --- | --- | --- |",
        "| LAUNCH | launchTime | 2.4.0 | 1.42 s | fair |",
        "| HANG | hangRate | 2.4.0 | 3.1 s/h | good |",
        "| MEMORY | peakMemory | 2.4.0 | 412 MB | good |",
        "| BATTERY | foregroundEnergy | 2.4.0 | 6.8 %/h | poor |",
        "",
        "### Diagnostic signatures",
        "",
        "| build | type | signature | weight |",
        "| --- | --- | --- | --- |",
        "| 2401 | CRASH | EXC_BAD_ACCESS in IceGalaxyScene.loadTiles | 46 % |",
        "| 2401 | HANG | main thread blocked in StoreKit restore | 21 % |",
        "",
      ),
    );
  });

  it("says which store's health could not be read, and leaves out a store the app is not on", () => {
    const data: HealthData = { date: "2025-03-14", play: { error: "the Play Developer Reporting API is disabled" } };
    expect(health_report("Tide Notes", data)).toBe(
      lines("# Tide Notes: health 2025-03-14", "", "## Google Play", "", "Not read: the Play Developer Reporting API is disabled", ""),
    );
  });

  it("writes the catalogue report with every item per store and the price gaps", () => {
    expect(catalog_report("Star Run", stored<CatalogReportData>("star-run", "catalog.diff"))).toBe(
      lines(
        "# Star Run: catalog parity",
        "",
        "1 error(s)",
        "",
        "## Items",
        "",
        "| item | store | level | code | note |",
        "| --- | --- | --- | --- | --- |",
        "| coins_small | App Store | ok | ok | matches the config |",
        "| coins_small | Google Play | ok | ok | matches the config |",
        "| coins_large | App Store | ok | ok | matches the config |",
        "| coins_large | Google Play | warn | price | price in TR differs from the config by 30 % |",
        "| remove_ads | App Store | ok | ok | matches the config |",
        "| remove_ads | Google Play | error | missing | not on Google Play yet |",
        "| starpass_monthly | App Store | ok | ok | matches the config |",
        "| starpass_monthly | Google Play | ok | ok | matches the config |",
        "| holiday_bundle_2025 | App Store | warn | extra | on the App Store but not in the config |",
        "",
        "## Price gaps between the stores",
        "",
        "| item | region | currency | App Store | Google Play | difference |",
        "| --- | --- | --- | --- | --- | --- |",
        "| coins_large | TR | TRY | 149.99 | 104.99 | 30.0 % |",
        "| coins_large | BR | BRL | 24.9 | 17.43 | 30.0 % |",
        "| starpass_monthly | JP | JPY | 600 | 650 | 7.7 % |",
        "",
      ),
    );
  });

  it("writes the declarations report from the folder's config answers", () => {
    expect(declarations_report("Star Run", stored<DeclarationsData>("star-run", "project.declarations"))).toBe(
      lines(
        "# Star Run: store declarations",
        "",
        "From ferroquill.config.ts and .ferroquill/ (contact and demo account masked).",
        "",
        "## Ask the owner",
        "",
        "| area | question | how to answer |",
        "| --- | --- | --- |",
        "| appInfo | Does the app let players share content with each other? | Set apple.info.ageRating.userGeneratedContent |",
        "",
        "## Google Play Data safety",
        "",
        "Collects data: yes · encrypted in transit: yes",
        "",
        "| data type | category | collected for | shared for | optional | ephemeral |",
        "| --- | --- | --- | --- | --- | --- |",
        "| PSL_APP_INTERACTIONS | App activity | analytics | not shared | no | no |",
        "| PSL_CRASH_LOGS | App info and performance | analytics | not shared | no | no |",
        "| PSL_DEVICE_ID | Device or other IDs | advertising, analytics | advertising | no | no |",
        "",
        "## App Store App Privacy (enter in App Store Connect)",
        "",
        "| data type | category | purposes | third party | from |",
        "| --- | --- | --- | --- | --- |",
        "| Device ID | Identifiers | Third-Party Advertising, Analytics | yes | PSL_DEVICE_ID |",
        "| Crash Data | Diagnostics | App Functionality | no | PSL_CRASH_LOGS |",
        "",
        "## App Store app info",
        "",
        "Category: GAMES / GAMES_ARCADE / GAMES_ACTION",
        "Age rating overrides: cartoonOrFantasyViolence=INFREQUENT_OR_MILD, gamblingSimulated=NONE",
        "Content rights: DOES_NOT_USE_THIRD_PARTY_CONTENT",
        "Export compliance (non-exempt encryption): no",
        "",
        "## App Review",
        "",
        "Sign-in required: no · contact: Dana Demo · d•••@demostudio.example · +49 •••• ••21 · demo account: none · notes: 84 / 4000 bytes",
        "",
      ),
    );
  });

  it("writes the readiness report of the config check and the stores' findings", () => {
    const report = readiness_report(
      "Star Run",
      stored<ValidateData>("star-run", "validate"),
      "2025-03-14T08:00:00Z",
      { check: stored("star-run", "check"), version: "0.8.77" },
      fixture.now.getTime(),
    );
    expect(report).toBe(
      lines(
        "# Star Run: store readiness",
        "",
        "| store | verdict | blockers | warnings | passed |",
        "|---|---|---|---|---|",
        "| App Store | Ready to submit | 0 | 1 | 1 |",
        "| Google Play | 1 blocker | 1 | 0 | 1 |",
        "| Both stores | No shared blockers | 0 | 2 | 0 |",
        "",
        "scan: skipped · check: ran · validate: ran",
        "",
        "## App Store",
        "",
        "| level | rule | guideline | finding | evidence | fix | console |",
        "|---|---|---|---|---|---|---|",
        "| Warning | listing.empty |  | Turkish App Store description is empty |  | Fill store/appstore.md [tr] description |  |",
        "",
        "## Google Play",
        "",
        "| level | rule | guideline | finding | evidence | fix | console |",
        "|---|---|---|---|---|---|---|",
        "| Blocker | catalog.missing |  | remove_ads is not on Google Play |  | ferroquill play products |  |",
        "",
        "## Both stores",
        "",
        "| level | rule | guideline | finding | evidence | fix | console |",
        "|---|---|---|---|---|---|---|",
        "| Warning | check |  | store/appstore.md [tr]: description is empty |  |  |  |",
        "| Warning | check |  | 2 screenshot tiles have warnings |  |  |  |",
        "",
        "## Questions only you can answer",
        "",
        "None open.",
        "",
        "ferroquill 0.8.77 · 2025-03-14T08:00:00Z",
        "",
      ),
    );
  });
});
