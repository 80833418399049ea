// Serves the built pages on the loopback address the way the program's shell does: the files of the
// asset table only, and the production policy on every page.
import { readFile } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { policy_header, PRODUCTION_POLICY, type CspFile } from "../tooling/csp";

export const DIST = fileURLToPath(new URL("../dist", import.meta.url));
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

export async function read_csp_file(): Promise<CspFile> {
  return JSON.parse(await readFile(resolve(DIST, "csp.json"), "utf8")) as CspFile;
}

/** The file a request path names inside `folder`, or null for anything else. */
function file_of(folder: string, path: string): string | null {
  try {
    const file = resolve(folder, `.${decodeURIComponent(path)}`);
    return file.startsWith(folder + sep) ? file : null;
  } catch {
    return null; // malformed percent-encoding
  }
}

export async function serve_dist(): Promise<StaticServer> {
  const csp = await read_csp_file();
  return serve_folder(DIST, (path) => policy_header(csp.production, csp.pages[path] ?? { scripts: [], styles: [] }));
}

/** Pages built only for the tests, under the production policy; they carry no inline code. */
export function serve_test_pages(folder: string): Promise<StaticServer> {
  return serve_folder(folder, () => policy_header(PRODUCTION_POLICY, { scripts: [], styles: [] }));
}

async function serve_folder(folder: string, page_policy: (path: string) => string): Promise<StaticServer> {
  const server: Server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://localhost").pathname;
    const file = file_of(folder, path);
    if (file === null || NOT_SERVED.has(path)) {
      response.writeHead(404).end();
      return;
    }
    readFile(file).then(
      (body) => {
        const type = CONTENT_TYPES[extname(file)] ?? "application/octet-stream";
        const headers: Record<string, string> = { "Content-Type": type, "Cache-Control": "no-store" };
        if (extname(file) === ".html") {
          headers["Content-Security-Policy"] = page_policy(path);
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
