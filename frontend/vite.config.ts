import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import { boot_script } from "./tooling/boot_script_plugin.ts";
import { DEVELOPMENT_POLICY, policy_header } from "./tooling/csp.ts";
import { csp_file } from "./tooling/csp_plugin.ts";
import { DEV_HOST, DEV_PORT } from "./tooling/dev_server.ts";
import { first_screen_preloads } from "./tooling/first_screen_preload_plugin.ts";
import { icon_set } from "./tooling/icon_set_plugin.ts";

// Shared modules get chunks of their own so each page preloads only what it uses; anything shared
// that no group names would otherwise become an extra, unplanned chunk.
const CHUNK_GROUPS = [
  // Every icon and its drawing data, for all pages at once.
  { name: "icons", test: /virtual:icon-set$|[\\/]src[\\/]ui[\\/]Icon\.tsx$/, priority: 3 },
  // The Turkish texts, loaded only by pages that show Turkish.
  { name: "turkish", test: /[\\/]src[\\/]texts[\\/](tr[\\/]|turkish\.ts$)/, priority: 3 },
  { name: "style", test: /[\\/]src[\\/]styles[\\/]/, priority: 2 },
  { name: "card-api", test: /[\\/]src[\\/]card[\\/]api[\\/]/, priority: 2 },
  // Of the host modules only the page-to-host channel is shared: the typed commands and the tool
  // results are the main window's and use its texts, which would tie this chunk to the main bundle.
  // The texts and preferences are shared by the main window and the card, as are Preact and clsx.
  // So is the loader of chunks loaded on demand (the card's sample, the main window's screens), and
  // the list cursor of the in-page menus and the tray's menu panel.
  {
    name: "design",
    test: /[\\/]node_modules[\\/](preact|clsx)[\\/]|[\\/]src[\\/](design[\\/]|texts[\\/]|host[\\/]page_host\.ts$|lib[\\/]list_cursor\.ts$)|vite[\\/]preload-helper/,
    priority: 1,
  },
  // The main window's code below its entry module (the shell, the portfolio, the palette and all
  // they use): screens loaded on demand import it from here. A group holds only what it names, so
  // it must name everything that code reaches, or this chunk would import the entry chunk back.
  {
    name: "shared",
    test: /[\\/]node_modules[\\/]|[\\/]src[\\/](?!main[\\/]|card[\\/]page[\\/]|tray_panel[\\/]|app[\\/]|screens[\\/](?!portfolio[\\/]|palette[\\/]))/,
    priority: 0,
  },
  // What two screens loaded on demand share, in one chunk rather than one per module.
  { name: "screens", test: /[\\/]src[\\/](app|screens)[\\/]/, minShareCount: 2, priority: -1 },
];

const source = (path: string) => fileURLToPath(new URL(`./src/${path}`, import.meta.url));

// The main page draws the portfolio first, in the language its preferences name.
const MAIN_PAGE_PRELOADS = {
  page: "/index.html",
  screen: [source("screens/portfolio/PortfolioScreen.tsx")],
  languages: { tr: source("texts/turkish.ts") },
};

export default defineConfig({
  plugins: [icon_set(), boot_script(), first_screen_preloads(MAIN_PAGE_PRELOADS), csp_file()],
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
