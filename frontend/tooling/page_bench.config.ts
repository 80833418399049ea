import { defineConfig } from "vitest/config";

// Benchmarks of the built pages in Debian's chromium: run by hand, never by `npm test` or
// `npm run test:e2e`. One file at a time, so two benchmarks never share the cores.
export default defineConfig({
  test: {
    include: ["tooling/**/*.page-bench.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 600_000,
    hookTimeout: 120_000,
  },
});
