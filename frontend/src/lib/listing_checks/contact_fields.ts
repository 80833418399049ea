// The stores show these addresses to every buyer and reviewer, so a typo is caught while typing.
// Each check gives the problem as a text, or null when the value is fine or empty.

export function check_web_address(value: string): string | null {
  if (value === "") return null;
  let address: URL;
  try {
    address = new URL(value);
  } catch {
    return "not a web address (https://...)";
  }
  if (address.protocol !== "https:" && address.protocol !== "http:") return "an http(s) address";
  if (address.protocol === "http:") return "use https (the stores want a secure page)";
  if (!address.hostname.includes(".")) return "a public address (with a domain)";
  return null;
}

// One "@" with a name before it, and a domain with a dot inside it after.
const EMAIL = /^[^@\s]+@[^@\s]+\.[^@\s]+$/u;

export function check_email(value: string): string | null {
  if (value === "") return null;
  return EMAIL.test(value) ? null : "not an email address";
}
