import { describe, expect, it } from "vitest";
import { blocked_reads } from "../../../src/screens/portfolio/blocked_reads";
import type { CachedHealth } from "../../../src/data/saved_health";
import { app, row } from "./rows_fixture";

const disabled = (service: string, project: string) =>
  `GET https://x -> 403 {"error":{"status":"PERMISSION_DENIED","details":[{"reason":"SERVICE_DISABLED","metadata":{"service":"${service}","consumer":"projects/${project}"}}]}}`;
const REPORTING = disabled("playdeveloperreporting.googleapis.com", "acme-1");
const PUBLISHER = disabled("androidpublisher.googleapis.com", "acme-1");
const health_error = (error: string): CachedHealth => ({ h: { play: { error } }, at: "2025-03-14T08:00:00Z" });

describe("reads blocked by a turned-off Google API", () => {
  const alpha = app("Alpha");
  const bravo = app("Bravo", { folder: null });
  const quiet = app("Quiet");

  it("groups apps blocked by one project and API, and retries only them", () => {
    const rows = [row(alpha), row(bravo, { l: { storeErrors: { android: REPORTING } } }), row(quiet, { l: { storeErrors: { ios: REPORTING } } })];
    const found = blocked_reads(rows, (record) => (record === alpha ? health_error(REPORTING) : null));
    expect(found.groups.map(({ projectId, service, apps }) => [projectId, service, apps])).toEqual([
      ["acme-1", "playdeveloperreporting.googleapis.com", ["Alpha", "Bravo"]],
    ]);
    expect(found.apps.map(({ name }) => name)).toEqual(["Alpha", "Bravo"]);
    // Bravo's Play side failed in the live read: only a live read can clear that.
    expect(found.live).toBe(true);
  });

  it("needs no live read when only saved health failed", () => {
    const found = blocked_reads([row(alpha)], () => health_error(PUBLISHER));
    expect(found).toMatchObject({ live: false, groups: [{ service: "androidpublisher.googleapis.com", apps: ["Alpha"] }] });
  });

  it("finds nothing in other failures", () => {
    const found = blocked_reads([row(alpha, { l: { storeErrors: { android: "GET x -> 500 internal" } } })], () => health_error("-> 429"));
    expect(found).toEqual({ groups: [], apps: [], live: false });
  });
});
