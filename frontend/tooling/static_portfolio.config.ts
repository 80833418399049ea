import { defineConfig } from "vitest/config";

// Writes the window benchmark's static copy of the portfolio (static_portfolio.task.ts): run by
// `make bench-window`, never by `npm test` or `npm run test:e2e`.
export default defineConfig({
  test: {
    include: ["tooling/static_portfolio.task.ts"],
    environment: "node",
  },
});
