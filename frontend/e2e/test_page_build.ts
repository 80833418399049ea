// Pages that exist only for the page tests: built from e2e/pages/ into build/, never into dist/,
// so the program's asset table never sees them.
import { fileURLToPath } from "node:url";
import { join } from "node:path";
import { build } from "vite";

const PAGES = fileURLToPath(new URL("./pages", import.meta.url));
const OUTPUT = fileURLToPath(new URL("../../build/e2e-pages", import.meta.url));

/** Builds e2e/pages/<name>.html with its scripts; answers the folder that holds the result. */
export async function build_test_page(name: string): Promise<string> {
  const folder = join(OUTPUT, name);
  await build({
    configFile: false,
    root: PAGES,
    logLevel: "warn",
    build: {
      outDir: folder,
      emptyOutDir: true,
      assetsInlineLimit: 0,
      modulePreload: { polyfill: false },
      rolldownOptions: { input: { [name]: join(PAGES, `${name}.html`) } },
    },
  });
  return folder;
}
