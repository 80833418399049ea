import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";
import { slow_rate } from "./e2e/support/slow_pages.ts";

// Page tests: the built pages in Debian's chromium. Each worker runs one file at a time with its own
// Chromium and server (on a port of its own), so files run side by side: a worker per two cores
// the process may use (taskset counts), one on a two-core machine. FQ_E2E_WORKERS sets the number.
function page_test_workers(value = process.env["FQ_E2E_WORKERS"]): number {
  if (value === undefined || value === "") return Math.max(1, Math.floor(availableParallelism() / 2));
  const workers = Number(value);
  if (!Number.isInteger(workers) || workers < 1) throw new Error(`FQ_E2E_WORKERS must be a whole number of 1 or more, not "${value}"`);
  return workers;
}

// A slowed run (FQ_E2E_SLOW) takes that much longer for everything, so its limits grow with it.
const slower = slow_rate();
const workers = page_test_workers();

export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.test.ts"],
    environment: "node",
    globalSetup: ["e2e/support/test_pages_run.ts"],
    fileParallelism: workers > 1,
    maxWorkers: workers,
    // Limits that catch a hung test, never a slow one: under load a test of a few seconds takes 30.
    testTimeout: 120_000 * slower,
    hookTimeout: 120_000 * slower,
    // A wait for the page says what it waited for and gives a busy machine time: expect.poll's own
    // second would fail a render that is merely late.
    expect: { poll: { timeout: 15_000 * slower } },
  },
});
