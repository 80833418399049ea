import type { Studio } from "../host/host_records";
import { page_text } from "../texts/page_text";
import { StudioMark } from "../ui/StudioMark";
import type { StudioFilter } from "./side_groups";

interface StudioFilterBarProps {
  studios: readonly Studio[];
  filter: StudioFilter;
  onChange: (filter: StudioFilter) => void;
}

/** One button per studio; pressing the chosen studio again shows all apps. */
export function StudioFilterBar({ studios, filter, onChange }: StudioFilterBarProps) {
  return (
    <div class="side-studios" role="group" aria-label={page_text("side.studioFilter")}>
      <button type="button" class="side-studio" aria-pressed={filter === null} onClick={() => onChange(null)}>
        {page_text("side.allStudios")}
      </button>
      {studios.map((studio) => (
        <button
          key={studio.id}
          type="button"
          class="side-studio"
          title={studio.name}
          aria-pressed={filter === studio.id}
          onClick={() => onChange(filter === studio.id ? null : studio.id)}
        >
          <StudioMark studio={studio} />
          <span class="visually-hidden">{studio.name}</span>
        </button>
      ))}
    </div>
  );
}
