import { describe, expect, it } from "vitest";
import { hide_private, safe_link } from "../../src/exports/privacy_filter";

const PEM = "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBHkwdwIBAQQg\n-----END PRIVATE KEY-----";
const LONG_TOKEN = "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789abcdEF";

describe("hide_private", () => {
  it.each<[string, string, string]>([
    ["a private key block", `key: ${PEM} end`, "key: [private key hidden] end"],
    ["a private key cut short", "-----BEGIN EC PRIVATE KEY-----\nMIGTAgEA", "[private key hidden]"],
    ["the key members of a service account file", '{"private_key_id": "abc123", "private_key": "-----BEGIN\\nx"}', '{"private_key_id": "[hidden]", "private_key": "[hidden]"}'],
    ["a JSON web token", "Bearer eyJhbGciOiJFUzI1NiJ9.eyJpc3MiOiJhYmMifQ.c2lnbmF0dXJlX2hlcmU", "Bearer [token hidden]"],
    ["an e-mail address at a real domain", "Write to dana@demostudio.com for access", "Write to [email hidden] for access"],
    ["an e-mail address at a reserved example domain", "Use reviewer@example.org", "Use reviewer@example.org"],
    ["a UUID", "issuer 57246542-96fe-1a63-e053-0824d011072a", "issuer [id hidden]"],
    ["a key id of capitals and digits", "Key DEMOKEY001 is revoked", "Key [key id hidden] is revoked"],
    ["a word of ten capitals only", "See GUIDELINES here", "See GUIDELINES here"],
    ["an API key with a known prefix", "RevenueCat key appl_aBcDeFgHiJkLmNoPqRs", "RevenueCat key [token hidden]"],
    ["a long token", `secret ${LONG_TOKEN}==`, "secret [token hidden]"],
    ["a long path", "open app/src/main/java/com/demostudio/starrun/audio/Mixer2.java", "open app/src/main/java/com/demostudio/starrun/audio/Mixer2.java"],
    ["a long run of letters only", "a".repeat(45), "a".repeat(45)],
  ])("hides %s", (_case, text, shown) => {
    expect(hide_private(text)).toBe(shown);
  });
});

describe("safe_link", () => {
  it.each<[string, string | null, string]>([
    ["a secure web address", "https://play.google.com/console/u/0/developers", "https://play.google.com/console/u/0/developers"],
    ["a plain web address", "http://example.com", ""],
    ["a script address", "javascript:alert(1)", ""],
    ["an address with a space", "https://example.com/a b", ""],
    ["an address that would close the link", "https://example.com/\")<b>", ""],
    ["none", null, ""],
    ["an address that would end the Markdown link", "https://x.example/a)[b](javascript:alert(1)", "https://x.example/a%29[b]%28javascript:alert%281%29"],
  ])("writes %s as a link that cannot carry markup, or leaves it out", (_case, url, kept) => {
    expect(safe_link(url)).toBe(kept);
  });
});
