// The boot script has to run before any module and must be one plain (non-module) file, so it is
// bundled on its own as a classic script, served as "/boot.js" beside the pages and put into the
// main page ahead of its module script. The tag is added after Vite has processed the page: Vite
// only bundles module scripts and would otherwise complain about this one.
import { fileURLToPath } from "node:url";
import { build, type Plugin, type Rollup } from "vite";

const BOOT_ENTRY = fileURLToPath(new URL("../src/boot/boot.ts", import.meta.url));
const BOOT_FILE = "boot.js";
const BOOT_PAGE = "/index.html";
const MODULE_SCRIPT = '<script type="module"';

async function bundle_boot_script(minify: boolean): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "warn",
    publicDir: false,
    build: {
      write: false,
      minify,
      lib: { entry: BOOT_ENTRY, formats: ["iife"], name: "ferroquillBoot", fileName: () => BOOT_FILE },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rollup.RollupOutput[];
  const chunk = outputs.flatMap((output) => output.output).find((item) => item.type === "chunk");
  if (!chunk) throw new Error("the boot script bundle produced no code");
  return chunk.code;
}

export function boot_script(): Plugin {
  return {
    name: "ferroquill:boot-script",
    async generateBundle() {
      this.emitFile({ type: "asset", fileName: BOOT_FILE, source: await bundle_boot_script(true) });
    },
    transformIndexHtml: {
      order: "post",
      handler(html, context) {
        if (context.path !== BOOT_PAGE) return html;
        const at = html.indexOf(MODULE_SCRIPT);
        if (at < 0) throw new Error(`${BOOT_PAGE} has no module script to put the boot script before`);
        return `${html.slice(0, at)}<script src="/${BOOT_FILE}"></script>\n    ${html.slice(at)}`;
      },
    },
    configureServer(server) {
      server.middlewares.use(`/${BOOT_FILE}`, (_request, response, next) => {
        bundle_boot_script(false).then((code) => {
          response.setHeader("Content-Type", "text/javascript; charset=utf-8");
          response.end(code);
        }, next);
      });
    },
  };
}
