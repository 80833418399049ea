import { afterEach, describe, expect, it, vi } from "vitest";
import { card_host } from "../../../src/card/api/card_host";
import { CARD_FIXTURE } from "../../../src/card/page/fixture";
import { shape_sample } from "../../../src/card/page/sample_host";
import type { PageHost, Unlisten } from "../../../src/host/page_host";

/** A stand-in page host that records calls and answers by command name. */
function fake_host(answers: Record<string, () => Promise<unknown>> = {}) {
  const calls: [string, unknown][] = [];
  const confirm: Array<() => void> = [];
  const unlistened: string[] = [];
  const host: PageHost = {
    label: "card",
    invoke: (name, args) => {
      calls.push([name, args]);
      return answers[name]?.() ?? Promise.resolve(null);
    },
    listen: (event) =>
      new Promise<Unlisten>((resolve) => {
        // Confirmation is held back until the test releases it.
        confirm.push(() => resolve(async () => void unlistened.push(event)));
      }),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  return { calls, confirm, unlistened };
}

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

describe("card_host", () => {
  it("passes the snapshot and actions to the host commands", async () => {
    const { calls } = fake_host();
    await card_host.push(CARD_FIXTURE);
    card_host.action("open");
    card_host.action("size", "212");
    expect(calls).toEqual([
      ["card_snapshot", { snapshot: CARD_FIXTURE }],
      ["card_action", { action: "open", arg: null }],
      ["card_action", { action: "size", arg: "212" }],
    ]);
  });

  it("yields null for a missing or failed snapshot and swallows failed actions", async () => {
    const failing = () => Promise.reject({ code: -1, message: "not allowed" });
    fake_host({ card_get: failing, card_action: failing });
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    expect(await card_host.get()).toBeNull();
    card_host.action("quit");
    await new Promise((resolve) => setTimeout(resolve, 0));
    process.off("unhandledRejection", unhandled);
    expect(unhandled).not.toHaveBeenCalled();

    fake_host();
    expect(await card_host.get()).toBeNull();
  });

  it("ends a subscription only after the host confirmed it", async () => {
    const { confirm, unlistened } = fake_host();
    const stop = card_host.onSnapshot(() => undefined);
    stop();
    await Promise.resolve();
    expect(unlistened).toEqual([]);
    confirm[0]?.();
    await vi.waitFor(() => expect(unlistened).toEqual(["card-snapshot"]));
  });

  it("leaves the page without the event outside the program", async () => {
    const stop = card_host.onShown(() => undefined);
    expect(() => stop()).not.toThrow();
    expect(await card_host.get()).toBeNull();
  });
});

describe("the card's sample snapshot", () => {
  it.each([
    ["plain", "", { busy: false, releases: CARD_FIXTURE.releases.length }],
    ["busy", "?busy=1", { busy: true, releases: CARD_FIXTURE.releases.length }],
    ["empty wins over busy", "?empty=1&busy=1", { busy: CARD_FIXTURE.busy, releases: 0 }],
    ["an empty query value counts as absent", "?empty=", { busy: false, releases: CARD_FIXTURE.releases.length }],
  ])("%s", (_case, query, expected) => {
    const sample = shape_sample(CARD_FIXTURE, new URLSearchParams(query));
    expect({ busy: sample.busy, releases: sample.releases.length }).toEqual(expected);
  });

  it("empties every list the card shows", () => {
    const sample = shape_sample(CARD_FIXTURE, new URLSearchParams("?empty=yes"));
    expect(sample).toMatchObject({ rejections: [], releases: [], health: [], reviews: { recent: 0, low: [] } });
    expect(CARD_FIXTURE.releases.length).toBeGreaterThan(0);
  });
});
