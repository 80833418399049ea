import { defineConfig } from "vitest/config";
import { icon_set } from "./tooling/icon_set_plugin.ts";

// Unit tests of the pure helpers: plain Node, no DOM and no browser; the few view tests ask for a DOM
// themselves and draw icons from the same data module as the build.
export default defineConfig({
  plugins: [icon_set()],
  test: {
    include: ["tests/**/*.test.ts", "tests/**/*.test.tsx"],
    environment: "node",
    setupFiles: ["tests/setup/languages.ts"],
    // No unit test waits for time: the limit only ends a hang. Vitest's 5 s ended a view test that
    // draws a long table at sixty places (1.5 s alone) on a machine loaded with builds.
    testTimeout: 30_000,
  },
});
