import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

interface Picture {
  main: IconName;
  badge?: IconName;
}

// A Map, not an object: a kind such as "constructor" must fall through to the question mark.
const PICTURES: ReadonlyMap<string, Picture> = new Map<string, Picture>([
  ["apps", { main: "phone", badge: "plus" }],
  ["cloud", { main: "cloudDownload" }],
  ["reviews", { main: "message", badge: "star" }],
  ["shield", { main: "shieldCheck" }],
  ["key", { main: "key" }],
  ["plane", { main: "plane" }],
  ["pulse", { main: "activity" }],
  ["catalog", { main: "package", badge: "check" }],
  ["text", { main: "text", badge: "check" }],
  ["tools", { main: "cube", badge: "wrench" }],
]);

const UNKNOWN: Picture = { main: "question" };

/** The picture of an empty state or a guide step; decoration only, the heading beside it speaks. */
export function Illustration({ kind }: { kind: string }) {
  const picture = PICTURES.get(kind);
  const { main, badge } = picture ?? UNKNOWN;
  return (
    <div class={`illo illo-${picture ? kind : "unknown"}`} aria-hidden="true">
      <Icon name={main} size={36} />
      {badge && (
        <span class="illo-badge">
          <Icon name={badge} weight="bold" size={14} />
        </span>
      )}
    </div>
  );
}
