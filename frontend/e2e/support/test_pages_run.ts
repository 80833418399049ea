// The run's folder for the built test pages (see test_pages.ts): made before the first file runs,
// handed to every worker, and removed after the last.
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { TestProject } from "vitest/node";

export const BUILT_PAGES = fileURLToPath(new URL("../../../build/e2e-pages", import.meta.url));

declare module "vitest" {
  export interface ProvidedContext {
    test_pages_run: string;
  }
}

export default async function make_run_folder(project: TestProject): Promise<() => Promise<void>> {
  await mkdir(BUILT_PAGES, { recursive: true });
  const run = await mkdtemp(join(BUILT_PAGES, "run-"));
  project.provide("test_pages_run", run);
  return () => rm(run, { recursive: true, force: true });
}
