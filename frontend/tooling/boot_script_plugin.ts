// The boot script has to run before any module and must be one plain (non-module) file, so it is
// bundled on its own as a classic script and served as "/boot.js" beside the pages.
import { fileURLToPath } from "node:url";
import { build, type Plugin, type Rollup } from "vite";

const BOOT_ENTRY = fileURLToPath(new URL("../src/boot/boot.ts", import.meta.url));
export const BOOT_FILE = "boot.js";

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
