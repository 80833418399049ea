import { defineConfig } from "vite";
import { boot_script } from "./tooling/boot_script_plugin.ts";
import { DEVELOPMENT_POLICY, policy_header } from "./tooling/csp.ts";
import { csp_file } from "./tooling/csp_plugin.ts";
import { DEV_HOST, DEV_PORT } from "./tooling/dev_server.ts";
import { icon_set } from "./tooling/icon_set_plugin.ts";

// Shared modules get chunks of their own so each page preloads only what it uses; anything shared
// that no group names would otherwise become an extra, unplanned chunk.
const CHUNK_GROUPS = [
  // Every icon and its drawing data, for all pages at once.
  { name: "icons", test: /virtual:icon-set$|[\\/]src[\\/]ui[\\/]Icon\.tsx$/, priority: 3 },
  { name: "style", test: /[\\/]src[\\/]styles[\\/]/, priority: 2 },
  { name: "card-api", test: /[\\/]src[\\/]card-api[\\/]/, priority: 2 },
  // Of the host modules only the page-to-host channel is shared: the typed commands and the tool
  // results are the main window's and use its texts, which would tie this chunk to the main bundle.
  // The texts and preferences are shared by the main window and the card, as are Preact and clsx.
  // So is the loader of chunks loaded on demand (the card's sample, the main window's screens).
  {
    name: "design",
    test: /[\\/]node_modules[\\/](preact|clsx)[\\/]|[\\/]src[\\/](design[\\/]|texts[\\/]|host[\\/]page_host\.ts$)|vite[\\/]preload-helper/,
    priority: 1,
  },
  // What the main window's bundle and its screens loaded on demand share: one chunk, not one per
  // module (screens would otherwise split the kit and each other's helpers into chunks of their
  // own). The card and menu pages keep theirs, so they never load the main window's code.
  { name: "shared", test: /[\\/]src[\\/](?!card[\\/]|menu[\\/])/, minShareCount: 2, priority: 0 },
];

export default defineConfig({
  plugins: [icon_set(), boot_script(), csp_file()],
  server: {
    host: DEV_HOST,
    port: DEV_PORT,
    strictPort: true,
    // The pages have no inline code of their own, so the policy needs no page hashes.
    headers: { "Content-Security-Policy": policy_header(DEVELOPMENT_POLICY, { scripts: [], styles: [] }) },
  },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // Images stay files of the asset table: data URLs would bloat the bundles that carry them.
    assetsInlineLimit: 0,
    // Both web views load module preloads natively; the polyfill would need fetch, which the policy refuses.
    modulePreload: { polyfill: false },
    rolldownOptions: {
      input: { main: "index.html", card: "card.html", menu: "tray-menu.html" },
      // A group holds exactly the modules it names; their imports stay where they belong.
      output: { codeSplitting: { includeDependenciesRecursively: false, groups: CHUNK_GROUPS } },
    },
  },
});
