import type { Plugin } from "vite";
import { DEVELOPMENT_POLICY, PRODUCTION_POLICY, inline_hashes, type CspFile } from "./csp.ts";

const CSP_FILE = "csp.json";

/** Writes the policies and each page's inline-code hashes to dist/csp.json for the program's build. */
export function csp_file(): Plugin {
  return {
    name: "ferroquill:csp-file",
    enforce: "post",
    generateBundle(_options, bundle) {
      const pages: CspFile["pages"] = {};
      for (const item of Object.values(bundle)) {
        if (item.type !== "asset" || !item.fileName.endsWith(".html")) continue;
        pages[`/${item.fileName}`] = inline_hashes(String(item.source));
      }
      if (Object.keys(pages).length === 0) this.error("no pages in the bundle: the policy file would be empty");
      const file: CspFile = { production: PRODUCTION_POLICY, development: DEVELOPMENT_POLICY, pages };
      this.emitFile({ type: "asset", fileName: CSP_FILE, source: `${JSON.stringify(file, null, 2)}\n` });
    },
  };
}
