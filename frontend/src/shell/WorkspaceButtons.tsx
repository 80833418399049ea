import clsx from "clsx";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { modifier_label } from "../ui/modifier_label";
import { useNav } from "./nav_context";
import { PLACE_ICONS, PLACES, place_name, type PlaceScreen } from "./screen_names";

/** The badges: store accounts, and what is ignored (apps and accounts). */
export type PlaceCounts = Partial<Record<PlaceScreen, number>>;

export function WorkspaceButtons({ counts }: { counts: PlaceCounts }) {
  const nav = useNav();
  const modifier = modifier_label();
  return (
    <nav class="side-places" aria-label={page_text("nav.workspace")}>
      {PLACES.map(({ screen, route }, index) => {
        const current = nav.route.screen === screen;
        const count = counts[screen];
        return (
          <button
            key={screen}
            type="button"
            class={clsx("side-place btn-icon", current && "current")}
            aria-current={current ? "page" : undefined}
            title={`${place_name(screen)} (${modifier} ${index + 1})`}
            data-screen={screen}
            onClick={() => nav.go(route)}
          >
            <Icon name={PLACE_ICONS[screen]} weight={current ? "fill" : "regular"} size={18} />
            <span class="visually-hidden">{place_name(screen)}</span>
            {count !== undefined && count > 0 && <span class="side-badge">{count}</span>}
          </button>
        );
      })}
    </nav>
  );
}
