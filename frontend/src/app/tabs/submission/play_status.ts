// Google Play's tracks as the production panel reasons about them, from the tool's "play.status"
// answer.

export interface ProductionRelease {
  status: string;
  codes: string[];
  name: string | null;
  fraction: number | null;
}

export interface VersionCode {
  code: string;
  /** Every track that carries the code, each once, in the order read. */
  tracks: string[];
  /** The name of the first release that carried it. */
  name: string | null;
  /** On production in a release that is more than a draft. */
  inProduction: boolean;
}

export interface PlayStatus {
  production: ProductionRelease[];
  codes: VersionCode[];
  category: string | null;
}

type Raw = Record<string, unknown>;

const is_record = (value: unknown): value is Raw => typeof value === "object" && value !== null && !Array.isArray(value);
const list_of = (value: unknown): Raw[] => (Array.isArray(value) ? value.filter(is_record) : []);
const text_or_null = (value: unknown): string | null => (typeof value === "string" ? value : null);

const DIGITS = /^\d+$/;

function code_texts(raw: unknown): string[] {
  if (!Array.isArray(raw)) return [];
  return raw.flatMap((code) => {
    const text = typeof code === "number" && Number.isInteger(code) ? String(code) : code;
    return typeof text === "string" && DIGITS.test(text) ? [text] : [];
  });
}

/** Numeric order without losing precision on codes longer than a double holds. */
function higher_first(a: VersionCode, b: VersionCode): number {
  const left = BigInt(a.code);
  const right = BigInt(b.code);
  return left === right ? 0 : left > right ? -1 : 1;
}

export function parse_play_status(raw: unknown): PlayStatus {
  const data = is_record(raw) ? raw : {};
  const production: ProductionRelease[] = [];
  const codes = new Map<string, VersionCode>();
  for (const track_entry of list_of(data["tracks"])) {
    const track = text_or_null(track_entry["track"]) ?? "";
    for (const release of list_of(track_entry["releases"])) {
      const status = text_or_null(release["status"]) ?? "";
      const release_codes = code_texts(release["versionCodes"]);
      const name = text_or_null(release["name"]);
      const fraction = release["userFraction"];
      const in_production = track === "production";
      if (in_production) {
        production.push({ status, codes: release_codes, name, fraction: typeof fraction === "number" && Number.isFinite(fraction) ? fraction : null });
      }
      for (const code of release_codes) {
        const entry = codes.get(code) ?? { code, tracks: [], name, inProduction: false };
        if (!entry.tracks.includes(track)) entry.tracks.push(track);
        // A draft on production is not published yet: its code can still be sent.
        if (in_production && status !== "draft") entry.inProduction = true;
        codes.set(code, entry);
      }
    }
  }
  const category = is_record(data["category"]) ? text_or_null(data["category"]["config"]) : null;
  return { production, codes: [...codes.values()].sort(higher_first), category };
}
