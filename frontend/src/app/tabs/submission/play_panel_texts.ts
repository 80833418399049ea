// How the Google Play panel writes releases, codes and the countries of the config.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import type { ProductionRelease, VersionCode } from "./play_status";
import { with_percent_sign } from "../../../texts/format_percent";

export function production_text(releases: readonly ProductionRelease[]): string {
  return releases
    .map((release) => {
      const name = display_cut(release.name || release.codes.join(", "));
      const share = release.fraction === null ? "" : ` · ${with_percent_sign(String(Math.round(release.fraction * 100)))}`;
      return `${name} · ${display_cut(release.status)}${share}`;
    })
    .join("; ");
}

export function code_option_text(code: VersionCode): string {
  return [code.code, code.name, code.tracks.join(", "), code.inProduction ? page_text("sub.inProduction") : null]
    .filter((part): part is string => Boolean(part))
    .map((part) => display_cut(part))
    .join(" · ");
}

export function countries_text(count: number | null | undefined): string {
  return typeof count === "number" && Number.isFinite(count) ? page_text("sub.countriesN", { count }) : page_text("sub.countriesAll");
}
