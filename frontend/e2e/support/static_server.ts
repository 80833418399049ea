// Serves the built pages on the loopback address the way the program's shell does: the files of the
// asset table only, and the production policy on every page.
import { readFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { policy_header, type CspFile } from "../../tooling/csp";

export const DIST = fileURLToPath(new URL("../../dist", import.meta.url));
// Read by the program's build, never served to a page.
const NOT_SERVED = new Set(["/csp.json"]);

const CONTENT_TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

export interface StaticServer {
  origin: string;
  close(): Promise<void>;
}

export async function read_csp_file(root = DIST): Promise<CspFile> {
  return JSON.parse(await readFile(resolve(root, "csp.json"), "utf8")) as CspFile;
}

/** The file a request path names inside `root`, or null for anything else. */
function file_of(root: string, path: string): string | null {
  try {
    const file = resolve(root, `.${decodeURIComponent(path)}`);
    return file.startsWith(root + sep) ? file : null;
  } catch {
    return null; // malformed percent-encoding
  }
}

export function serve_dist(): Promise<StaticServer> {
  return serve_build(DIST);
}

/** Serves a build folder that holds its policy file: dist/, or the build of a test page. */
export async function serve_build(root: string): Promise<StaticServer> {
  const csp = await read_csp_file(root);
  const server: Server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://localhost").pathname;
    const file = file_of(root, path);
    if (file === null || NOT_SERVED.has(path)) {
      response.writeHead(404).end();
      return;
    }
    readFile(file).then(
      (body) => {
        const type = CONTENT_TYPES[extname(file)] ?? "application/octet-stream";
        const headers: Record<string, string> = { "Content-Type": type, "Cache-Control": "no-store" };
        if (extname(file) === ".html") {
          headers["Content-Security-Policy"] = policy_header(
            csp.production,
            csp.pages[path] ?? { scripts: [], styles: [] },
          );
        }
        response.writeHead(200, headers).end(body);
      },
      () => response.writeHead(404).end(),
    );
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}
