import { afterEach, describe, expect, it } from "vitest";
import type { GoogleError } from "../../src/lib/google_errors";
import { blocked_apis, store_error_notice, store_error_text, type AppErrors } from "../../src/lib/store_errors";
import { set_page_language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

const disabled = (service: string, project: string | null) =>
  `SERVICE_DISABLED: ${service} is off${project === null ? "" : ` in project ${project}`}. ` +
  `https://console.cloud.google.com/apis/api/${service}/overview`;

describe("store_error_text", () => {
  it.each<[string, string, { app?: string; withUrl?: boolean }, string]>([
    [
      "a classified error gives its explanation",
      "GET https://x/applications/com.demo.star/edits -> 403 The caller does not have permission",
      {},
      "The service account has no access to com.demo.star in Play Console: add it under Users and permissions " +
        "(invite the service account, give it access to com.demo.star).",
    ],
    [
      "with the link when asked",
      "-> 403 caller does not have permission",
      { app: "Star Run", withUrl: true },
      "The service account has no access to Star Run in Play Console: add it under Users and permissions " +
        "(invite the service account, give it access to Star Run). " +
        "https://play.google.com/console/developers/users-and-permissions",
    ],
    [
      "the words before a JSON body, then its message",
      'GET https://x -> 400 {"error": {"code": 400, "message": "Invalid value at \\"track\\"", "status": "INVALID_ARGUMENT"}}',
      {},
      'GET https://x -> 400 Invalid value at "track"',
    ],
    [
      "an OAuth description",
      'token request failed:  {"error": "unauthorized_client", "error_description": "Client is unauthorized"}',
      {},
      "token request failed: Client is unauthorized",
    ],
    ["a JSON body alone", '{"detail": "Not found"}', {}, "Not found"],
    ["a body glued to the words", 'failed:{"message": "gone"}', {}, "failed: gone"],
    ["a text without JSON keeps its first line", "the first line\nthe second line", {}, "the first line"],
    ["a long line is cut", "x".repeat(400), {}, "x".repeat(300)],
    ["a long message is cut", `E {"message": "${"m".repeat(400)}"}`, {}, `E ${"m".repeat(298)}`],
  ])("%s", (_case, text, options, expected) => {
    expect(store_error_text(text, options)).toBe(expected);
  });
});

describe("store_error_notice", () => {
  const FALLBACK = "common.readFailedKeep";

  it("shows the page text of a classified detail, with the raw text behind Details", () => {
    const detail = "GET https://x -> 401 Unauthorized";
    expect(store_error_notice("Google Play", { detail, error: "other" }, "Star Run", FALLBACK)).toEqual({
      googleError: { kind: "auth-revoked" },
      raw: detail,
      text: "Google refused the service account key: it was revoked, deleted or has expired. Add a new JSON key in Accounts.",
      showDetails: true,
    });
  });

  it("takes the tool's own finding before classifying", () => {
    const finding: GoogleError = { kind: "quota", serviceTitle: null };
    const notice = store_error_notice("Google Play", { finding, error: "-> 401" }, null, FALLBACK);
    expect(notice.googleError).toBe(finding);
    expect(notice.raw).toBe("-> 401");
  });

  it("falls back to the caller's text with the shortened error, in the page language", () => {
    set_page_language("tr");
    const notice = store_error_notice("App Store", { error: "timed out\nat line 2" }, null, FALLBACK);
    expect(notice).toMatchObject({ googleError: null, raw: "timed out\nat line 2", showDetails: true });
    expect(notice.text).toContain("timed out");
    expect(notice.text).not.toContain("line 2");
  });

  it("offers no details when there is no raw text", () => {
    expect(store_error_notice("App Store", {}, null, FALLBACK).showDetails).toBe(false);
  });
});

describe("blocked_apis", () => {
  const REPORTING = "playdeveloperreporting.googleapis.com";
  const PUBLISHER = "androidpublisher.googleapis.com";

  it("groups turned-off APIs by project and service, naming each app once in first-seen order", () => {
    const apps: AppErrors[] = [
      { app: "Star Run", errors: [disabled(REPORTING, "p-1"), "-> 429", null, disabled(REPORTING, "p-1")] },
      { app: "Word Garden", errors: [{ detail: disabled(REPORTING, "p-1") }, { detail: disabled(PUBLISHER, "p-1") }] },
      { app: "Tide Notes", errors: [{ error: disabled(REPORTING, null) }, disabled(REPORTING, "p-2")] },
      { app: "Ledger", errors: [{ error: "SERVICE_DISABLED", finding: { kind: "auth-revoked" } }, disabled(REPORTING, null)] },
    ];
    expect(blocked_apis(apps).map(({ projectId, service, apps: names }) => [projectId, service, names])).toEqual([
      ["p-1", REPORTING, ["Star Run", "Word Garden"]],
      ["p-1", PUBLISHER, ["Word Garden"]],
      [null, REPORTING, ["Tide Notes", "Ledger"]],
      ["p-2", REPORTING, ["Tide Notes"]],
    ]);
  });

  it("keeps what a banner line needs", () => {
    const [group] = blocked_apis([{ app: "Star Run", errors: [disabled(PUBLISHER, "p-1")] }]);
    expect(group).toEqual({
      kind: "api-disabled",
      service: PUBLISHER,
      serviceTitle: "Google Play Android Developer API",
      projectId: "p-1",
      activationUrl: `https://console.cloud.google.com/apis/library/${PUBLISHER}?project=p-1`,
      apps: ["Star Run"],
    });
  });

  it("finds nothing without turned-off APIs", () => {
    expect(blocked_apis([{ app: "Star Run", errors: ["-> 401", { detail: "ENOTFOUND" }] }, { app: "x", errors: [] }])).toEqual([]);
  });
});
