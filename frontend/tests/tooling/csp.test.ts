import { describe, expect, it } from "vitest";
import { DEVELOPMENT_POLICY, PRODUCTION_POLICY, inline_hashes, policy_header, source_hash } from "../../tooling/csp";

describe("the content security policies", () => {
  it("differ only where the development server needs it", () => {
    expect(Object.keys(DEVELOPMENT_POLICY).sort()).toEqual(Object.keys(PRODUCTION_POLICY).sort());
    const differing = Object.keys(PRODUCTION_POLICY).filter(
      (name) => JSON.stringify(PRODUCTION_POLICY[name]) !== JSON.stringify(DEVELOPMENT_POLICY[name]),
    );
    expect(differing.sort()).toEqual(["connect-src", "style-src"]);
    expect(DEVELOPMENT_POLICY["style-src"]).toContain("'unsafe-inline'");
    expect(PRODUCTION_POLICY["script-src"]).toEqual(["'self'"]);
  });

  it("adds the shell's scripts and the page's inline code to the header", () => {
    const header = policy_header(
      PRODUCTION_POLICY,
      { scripts: ["'sha256-page'"], styles: ["'sha256-style'"] },
      ["'sha256-shell'"],
    );
    expect(header.split("; ")).toContain("script-src 'self' 'sha256-shell' 'sha256-page'");
    expect(header.split("; ")).toContain("style-src 'self' 'sha256-style'");
    expect(header.startsWith("base-uri 'none'; connect-src 'none'; default-src 'self'")).toBe(true);
  });

  it("hashes inline code in the form a policy names it", () => {
    expect(source_hash("alert(1)")).toBe("'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='");
    expect(source_hash("alert(1)")).toHaveLength(53);
  });

  it("finds inline scripts and styles but not script files", () => {
    const page = `<head><script src="/boot.js"></script><script type="module" crossorigin src="/a.js"></script>
      <script>alert(1)</script><style>p{}</style></head>`;
    expect(inline_hashes(page)).toEqual({ scripts: [source_hash("alert(1)")], styles: [source_hash("p{}")] });
    expect(inline_hashes('<script src="/boot.js"></script>')).toEqual({ scripts: [], styles: [] });
  });
});
