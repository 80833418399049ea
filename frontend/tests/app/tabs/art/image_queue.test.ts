import { describe, expect, it } from "vitest";
import { ImageQueue } from "../../../../src/app/tabs/art/image_queue";

/** A loader whose reads the test settles one by one, counting how many run at once. */
function fake_loader() {
  const open = new Map<string, { resolve: (url: string | null) => void; reject: (error: Error) => void }>();
  const started: string[] = [];
  let peak = 0;
  const load = (key: string) => () =>
    new Promise<string | null>((resolve, reject) => {
      started.push(key);
      open.set(key, { resolve, reject });
      peak = Math.max(peak, open.size);
    });
  const settle = async (key: string, answer: string | null | Error) => {
    const read = open.get(key);
    if (!read) throw new Error(`${key} is not running`);
    open.delete(key);
    if (answer instanceof Error) read.reject(answer);
    else read.resolve(answer);
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  return { load, settle, started, running: () => [...open.keys()], peak: () => peak };
}

describe("the image queue", () => {
  it("runs at most three reads at once and starts the next in order as one ends", async () => {
    const queue = new ImageQueue();
    const loader = fake_loader();
    const keys = Array.from({ length: 40 }, (_, index) => `tile-${index}`);
    const answers = keys.map((key) => queue.request(key, loader.load(key)));
    expect(loader.running()).toEqual(["tile-0", "tile-1", "tile-2"]);

    await loader.settle("tile-1", "data:1");
    expect(loader.running()).toEqual(["tile-0", "tile-2", "tile-3"]);
    for (const key of keys) if (loader.running().includes(key)) await loader.settle(key, `data:${key}`);
    while (loader.running().length > 0) await loader.settle(loader.running()[0] as string, "data:x");

    expect(loader.peak()).toBe(3);
    expect(loader.started).toHaveLength(40);
    expect(await answers[1]).toBe("data:1");
  });

  it("reads a key once: a second request waits for the first, a later one answers from the cache", async () => {
    const queue = new ImageQueue();
    const loader = fake_loader();
    const first = queue.request("a", loader.load("a"));
    const second = queue.request("a", loader.load("a"));
    await loader.settle("a", "data:a");
    expect([await first, await second]).toEqual(["data:a", "data:a"]);
    expect(await queue.request("a", loader.load("a"))).toBe("data:a");
    expect(loader.started).toEqual(["a"]);
    expect(queue.cached("a")).toBe("data:a");
  });

  it.each([
    ["a failed read", new Error("sidecar stopped")],
    ["an empty answer", ""],
    ["no image", null],
  ])("keeps %s as no image and never reads it again", async (_name, answer) => {
    const queue = new ImageQueue();
    const loader = fake_loader();
    const first = queue.request("a", loader.load("a"));
    await loader.settle("a", answer as string | null | Error);
    expect(await first).toBeNull();
    expect(queue.cached("a")).toBeNull();
    expect(await queue.request("a", loader.load("a"))).toBeNull();
    expect(loader.started).toEqual(["a"]);
  });

  it("frees the place of a failed read for the next one", async () => {
    const queue = new ImageQueue(1);
    const loader = fake_loader();
    void queue.request("a", loader.load("a"));
    void queue.request("b", loader.load("b"));
    expect(loader.running()).toEqual(["a"]);
    await loader.settle("a", new Error("gone"));
    expect(loader.running()).toEqual(["b"]);
  });
});
