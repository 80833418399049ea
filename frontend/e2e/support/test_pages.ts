// Pages that only the page tests open. Each folder e2e/pages/<name>/ (an index.html and its script)
// is built on its own, the way the program's pages are, into build/e2e-pages/<name>/ at the
// repository's root: never into dist/, so never into the program's asset table.
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { csp_file } from "../../tooling/csp_plugin";
import { icon_set } from "../../tooling/icon_set_plugin";
import { serve_build, type StaticServer } from "./static_server";

const PAGES = fileURLToPath(new URL("../pages", import.meta.url));
const BUILT_PAGES = fileURLToPath(new URL("../../../build/e2e-pages", import.meta.url));

/** Builds the test page `name` with its policy file; answers the folder it went to. */
export async function build_test_page(name: string): Promise<string> {
  const out_dir = resolve(BUILT_PAGES, name);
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
  return out_dir;
}

/** Builds the test page `name` and serves it under the production policy. */
export async function serve_test_page(name: string): Promise<StaticServer> {
  return serve_build(await build_test_page(name));
}
