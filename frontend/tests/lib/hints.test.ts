import { afterEach, describe, expect, it } from "vitest";
import { error_hint, with_hint } from "../../src/lib/hints";
import { set_page_language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

describe("error_hint", () => {
  it.each<[string, string | null]>([
    ["PLAY_SERVICE_ACCOUNT is missing", "hint.keys"],
    ["App Store Connect key not found for profile demo", "hint.keys"],
    ["asc_issuer_id is empty", "hint.keys"],
    ["GET https://x -> 403", "hint.permission"],
    ["Forbidden", "hint.permission"],
    ["the key lacks a permission and ffmpeg is missing", "hint.permission"],
    ["apple.bundleId is not set in ferroquill.config.ts", "hint.config"],
    ["ferroquill.config.ts: play.packageName (required) is not set", "hint.config"],
    ["nothing in store/renders yet", "hint.renders"],
    ["FFPROBE exited with 1", "hint.ffmpeg"],
    ["Chromium could not start", "hint.chrome"],
    ["no snapshots yet", "hint.snapshot"],
    ["reportsBucket is empty", "hint.bucket"],
    ["no analytics report request found", "hint.analyticsSetup"],
    ["no editable App Store version", "hint.version"],
    ["no fastlane folder under /tmp/app", "hint.fastlane"],
    ["no prices CSV at store/prices.csv", "hint.priceSheet"],
    ["9.49 is not a price point", "hint.pricePoint"],
    ["getaddrinfo ENOTFOUND api.appstoreconnect.apple.com", "hint.network"],
    ["the request timed out", "hint.network"],
    ["confirm-required: run it from the desktop", "hint.confirm"],
    ["fatal: not a git repository", "hint.git"],
    ["something else went wrong", null],
    ["", null],
  ])("%s → %s", (text, key) => {
    expect(error_hint(text)).toBe(key);
  });
});

describe("with_hint", () => {
  it("appends the hint in the page language", () => {
    expect(with_hint("spawn ffmpeg ENOENT")).toBe(
      "spawn ffmpeg ENOENT · Download ffmpeg on the Dependencies screen (one click, checked by hash).",
    );
    set_page_language("tr");
    expect(with_hint("fetch failed")).toBe("fetch failed · İnternet bağlantısını kontrol edip yeniden deneyin.");
  });

  it("leaves a text without a hint as it is", () => {
    expect(with_hint("disk full")).toBe("disk full");
  });
});
