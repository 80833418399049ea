// Builds the kit gallery into the repository's build/ folder, never into dist/: the gallery is no
// page of the program and must not reach its asset table. Same plugins as the pages' build, so the
// gallery gets the icon data and a policy file with its own page listed.
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { csp_file } from "../../tooling/csp_plugin";
import { icon_set } from "../../tooling/icon_set_plugin";

const FRONTEND = fileURLToPath(new URL("../..", import.meta.url));
export const GALLERY_BUILD = fileURLToPath(new URL("../../../build/kit-page", import.meta.url));
export const GALLERY_PATH = "/e2e/kit/gallery.html";

export async function build_gallery(): Promise<string> {
  await build({
    configFile: false,
    root: FRONTEND,
    logLevel: "warn",
    publicDir: false,
    plugins: [icon_set(), csp_file()],
    build: {
      outDir: GALLERY_BUILD,
      emptyOutDir: true,
      assetsInlineLimit: 0,
      modulePreload: { polyfill: false },
      rolldownOptions: { input: { gallery: fileURLToPath(new URL("./gallery.html", import.meta.url)) } },
    },
  });
  return GALLERY_BUILD;
}
