import { useId } from "preact/hooks";
import type { Studio } from "../../host/host_records";
import { page_text } from "../../texts/page_text";

interface StudioSelectProps {
  studios: readonly Studio[];
  value: string | null;
  onChange: (studio: string | null) => void;
  disabled?: boolean;
}

/** "No studio" and the studios; an account's studio that is gone reads as none. */
export function StudioSelect({ studios, value, onChange, disabled }: StudioSelectProps) {
  const id = useId();
  const known = studios.some((studio) => studio.id === value) ? value : null;
  return (
    <div class="acc-field">
      <label for={id}>{page_text("studio.studio")}</label>
      <select id={id} value={known ?? ""} disabled={disabled} onChange={(event) => onChange(event.currentTarget.value || null)}>
        <option value="">{page_text("studio.none")}</option>
        {studios.map((studio) => (
          <option key={studio.id} value={studio.id}>
            {studio.name}
          </option>
        ))}
      </select>
    </div>
  );
}
