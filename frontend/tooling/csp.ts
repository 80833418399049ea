// The pages' content security policies. The build writes them to dist/csp.json, from which the
// program's build takes the header it sends with every page; the page tests send the same header.
import { createHash } from "node:crypto";
import { DEV_HOST, DEV_PORT } from "./dev_server.ts";

export type Policy = Record<string, string[]>;

const DEV_SERVER = `${DEV_HOST}:${DEV_PORT}`;

// Our page-to-host channel is a script message handler of the web view, not a network origin, so a
// production page has nothing at all to connect to.
export const PRODUCTION_POLICY: Policy = {
  "base-uri": ["'none'"],
  "connect-src": ["'none'"],
  "default-src": ["'self'"],
  "font-src": ["'self'"],
  "form-action": ["'none'"],
  "frame-src": ["'none'"],
  "img-src": ["'self'", "data:"],
  "object-src": ["'none'"],
  "script-src": ["'self'"],
  "style-src": ["'self'"],
};

// Pages served by the development server keep its live-reload connection and injected styles.
export const DEVELOPMENT_POLICY: Policy = {
  ...PRODUCTION_POLICY,
  "connect-src": [`ws://${DEV_SERVER}`, `http://${DEV_SERVER}`],
  "style-src": ["'self'", "'unsafe-inline'"],
};

/** Hashes of one page's own inline code (empty while the pages have none). */
export interface PageHashes {
  scripts: string[];
  styles: string[];
}

export interface CspFile {
  production: Policy;
  development: Policy;
  pages: Record<string, PageHashes>;
}

/** "'sha256-" + Base64 of the SHA-256 digest + "'", the form a policy names inline code by. */
export function source_hash(code: string): string {
  return `'sha256-${createHash("sha256").update(code, "utf8").digest("base64")}'`;
}

/** Hashes of the inline scripts and style elements of a page's markup. */
export function inline_hashes(html: string): PageHashes {
  const bodies = (pattern: RegExp) => [...html.matchAll(pattern)].map((match) => source_hash(match[2] ?? ""));
  return {
    // Scripts with a source are files of the asset table and need no hash.
    scripts: bodies(/<script\b((?:(?!\bsrc\s*=)[^>])*)>([\s\S]*?)<\/script>/gi),
    styles: bodies(/<style\b([^>]*)>([\s\S]*?)<\/style>/gi),
  };
}

/**
 * The header text for one page: the policy with the shell's own injected scripts (`global_scripts`)
 * and the page's inline code added to the script and style sources.
 */
export function policy_header(policy: Policy, page: PageHashes, global_scripts: readonly string[] = []): string {
  const extra: Policy = { "script-src": [...global_scripts, ...page.scripts], "style-src": page.styles };
  return Object.keys(policy)
    .sort()
    .map((directive) => [directive, ...(policy[directive] ?? []), ...(extra[directive] ?? [])].join(" "))
    .join("; ");
}
