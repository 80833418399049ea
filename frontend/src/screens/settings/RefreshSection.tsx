import { useDataValue } from "../../data/data_provider";
import { useStoresRead } from "../../shell/use_stores_read";
import { page_text } from "../../texts/page_text";
import { ImportAppsButton, RefreshAllButton } from "../../ui/ReadButtons";
import { SegmentedControl } from "../../ui/SegmentedControl";
import { SettingField } from "./SettingField";
import { SettingSwitch } from "./SettingSwitch";
import { EVERY_MINUTES, PARALLEL_READS, with_refresh, type RefreshEdit } from "./settings_edits";

function minutes_label(minutes: number): string {
  if (minutes === 0) return page_text("set.onlyOnStart");
  if (minutes === 60) return page_text("set.hour", { n: 1 });
  return page_text("set.min", { n: minutes });
}

export function RefreshSection() {
  const data = useDataValue();
  const read = useStoresRead();
  const { refresh } = data.settings;
  const save = (edit: RefreshEdit) => void data.updateSettings(with_refresh(data.settings, edit));
  return (
    <div class="set-stack">
      <SettingSwitch label={page_text("set.autoRead")} hint={page_text("set.autoReadHint")} checked={refresh.autoRead} onChange={(autoRead) => save({ autoRead })} />
      <SettingField label={page_text("set.everyMinutes")} hint={page_text("set.everyHint")}>
        <SegmentedControl
          label={page_text("set.everyMinutes")}
          value={String(refresh.everyMinutes)}
          options={EVERY_MINUTES.map((minutes) => ({ value: String(minutes), label: minutes_label(minutes) }))}
          onChange={(value) => save({ everyMinutes: Number(value) })}
        />
      </SettingField>
      <SettingSwitch label={page_text("set.icons")} hint={page_text("set.iconsHint")} checked={refresh.icons} onChange={(icons) => save({ icons })} />
      <SettingField label={<label for="set-parallel">{page_text("set.parallel")}</label>} hint={page_text("set.parallelHint")}>
        <select id="set-parallel" value={String(refresh.parallel)} onChange={(event) => save({ parallel: Number(event.currentTarget.value) })}>
          {PARALLEL_READS.map((count) => (
            <option key={count} value={String(count)}>
              {count}
            </option>
          ))}
        </select>
      </SettingField>
      <div class="set-buttons">
        <ImportAppsButton />
        <RefreshAllButton />
        <span class="muted">{read === null ? page_text("foot.neverRead") : page_text("foot.lastRead", { when: read })}</span>
      </div>
    </div>
  );
}
