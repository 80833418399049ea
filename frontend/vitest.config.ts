import { defineConfig } from "vitest/config";

// Unit tests of the pure helpers: plain Node, no DOM and no browser.
export default defineConfig({
  test: { include: ["tests/**/*.test.ts"], environment: "node" },
});
