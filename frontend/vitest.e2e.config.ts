import { defineConfig } from "vitest/config";

// Page tests: the built pages in Debian's chromium. One file at a time keeps two cores responsive.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.test.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
