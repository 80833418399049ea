import clsx from "clsx";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { SETTINGS_SECTIONS, type SectionId } from "./settings_sections";

export interface SettingsNavProps {
  shown: readonly SectionId[];
  active: SectionId;
  search: string;
  onSearch: (text: string) => void;
  onJump: (id: SectionId) => void;
}

export function SettingsNav({ shown, active, search, onSearch, onJump }: SettingsNavProps) {
  const sections = SETTINGS_SECTIONS.filter((section) => shown.includes(section.id));
  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      onSearch("");
    } else if (event.key === "Enter" && sections[0]) {
      event.preventDefault();
      onJump(sections[0].id);
    }
  };
  return (
    <nav class="set-nav" aria-label={page_text("set.sections")}>
      <label class="set-search">
        <Icon name="search" />
        <input
          type="search"
          value={search}
          placeholder={page_text("set.search")}
          aria-label={page_text("set.search")}
          onInput={(event) => onSearch(event.currentTarget.value)}
          onKeyDown={on_key}
        />
      </label>
      {sections.length === 0 ? (
        <p class="muted set-no-hits">{page_text("set.noHits")}</p>
      ) : (
        <ul class="set-nav-list">
          {sections.map((section) => (
            <li key={section.id}>
              <button
                type="button"
                class={clsx("set-nav-btn", section.id === active && "on")}
                aria-current={section.id === active ? "true" : undefined}
                onClick={() => onJump(section.id)}
              >
                <Icon name={section.icon} />
                {page_text(section.title)}
              </button>
            </li>
          ))}
        </ul>
      )}
    </nav>
  );
}
