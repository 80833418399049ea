// The page's reads are shared, remembered and cancelled by one text per read: the target, the
// method and the JSON text of the arguments, joined by the unit separator (a character no target,
// method or JSON text of ours contains).
export const KEY_SEPARATOR = "\u001f";

/** Target: an app folder id, a store-only app's key, "*" for the whole portfolio, "account:" + id. */
export function read_key(target: string, method: string, args: Readonly<Record<string, unknown>> = {}): string {
  return [target, method, JSON.stringify(args)].join(KEY_SEPARATOR);
}

/** The target and the method a read key names, as `read_key` joined them. */
export function key_parts(key: string): { target: string; method: string } {
  const [target = "", method = ""] = key.split(KEY_SEPARATOR);
  return { target, method };
}

/** Keys of reads and groups that carry no arguments of their own. */
function named_key(target: string, name: string): string {
  return `${target}${KEY_SEPARATOR}${name}`;
}

export const LIVE_PORTFOLIO_KEY = read_key("*", "portfolio.status", { live: true });
export const PORTFOLIO_CHECK_KEY = read_key("*", "portfolio.status", {});
export const READ_ALL_KEY = named_key("*", "readAll");
export const IMPORT_KEY = named_key("*", "import");
/** The tools the command-line tool finds on this machine, as the dependencies screen reads them. */
export const SYSTEM_TOOLS_KEY = read_key("*", "system.tools", {});

/** The target of the reads of a whole store account. */
export const account_target = (account: string) => `account:${account}`;
export const account_import_key = (account: string) => named_key(account_target(account), "store_apps.list");
export const account_check_key = (account: string) => named_key(account_target(account), "account.check");

export const TAG_ALL = "all";
export const TAG_PORTFOLIO = "portfolio";
export const TAG_PORTFOLIO_CHECK = "portfolio-check";
export const TAG_IMPORT = "import";
export const TAG_CHECK = "check";
export const app_tag = (target: string) => `app:${target}`;
export const account_tag = (account: string) => `account:${account}`;
