// Pages that only the page tests open. Each folder e2e/pages/<name>/ (an index.html and its script)
// is built on its own, the way the program's pages are, into the run's folder under
// build/e2e-pages/ at the repository's root: never into dist/, so never into the program's asset
// table. A page is built once a run, whichever file asks first; workers asking at the same time
// each build into a folder of their own and rename it into place, and the first rename wins.
import { mkdtemp, rename, rm, stat } from "node:fs/promises";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { inject } from "vitest";
import { csp_file } from "../../tooling/csp_plugin";
import { icon_set } from "../../tooling/icon_set_plugin";
import { serve_build, type StaticServer } from "./static_server";

const PAGES = fileURLToPath(new URL("../pages", import.meta.url));

const exists = (path: string) => stat(path).then(
  () => true,
  () => false,
);

async function build_into(name: string, out_dir: string): Promise<void> {
  await build({
    configFile: false,
    root: resolve(PAGES, name),
    logLevel: "warn",
    publicDir: false,
    plugins: [icon_set(), csp_file()],
    build: {
      outDir: out_dir,
      emptyOutDir: true,
      assetsInlineLimit: 0,
      // As for the program's pages: the polyfill would need fetch, which the policy refuses.
      modulePreload: { polyfill: false },
    },
  });
}

/** Builds the test page `name` with its policy file, unless this run has; answers its folder. */
export async function build_test_page(name: string): Promise<string> {
  const run = inject("test_pages_run");
  const out_dir = resolve(run, name);
  // A page's folder appears whole, by the rename below, or not at all.
  if (await exists(out_dir)) return out_dir;
  const own = await mkdtemp(resolve(run, `.${name}-`));
  await build_into(name, own);
  try {
    await rename(own, out_dir);
  } catch (error) {
    if (!["ENOTEMPTY", "EEXIST"].includes((error as NodeJS.ErrnoException).code ?? "")) throw error;
    await rm(own, { recursive: true, force: true });
  }
  return out_dir;
}

/** Builds the test page `name` (once a run) and serves it under the production policy. */
export async function serve_test_page(name: string): Promise<StaticServer> {
  return serve_build(await build_test_page(name));
}
