import { useDataValue } from "../../data/data_provider";
import { page_text } from "../../texts/page_text";
import { SettingSwitch } from "./SettingSwitch";
import { with_quiet_enabled, with_quiet_time } from "./settings_edits";

function TimeField({ end }: { end: "from" | "to" }) {
  const data = useDataValue();
  const saved = data.settings.notify.quietHours[end];
  const change = (value: string) => {
    const next = with_quiet_time(data.settings, end, value);
    if (next) void data.updateSettings(next);
  };
  return (
    <label class="set-time">
      <span>{page_text(end === "from" ? "set.quietFrom" : "set.quietTo")}</span>
      {/* Keyed by the saved time, an emptied field shows the saved time again once it loses focus. */}
      <input key={saved} type="time" defaultValue={saved} onChange={(event) => change(event.currentTarget.value)} onBlur={(event) => {
        if (event.currentTarget.value === "") event.currentTarget.value = saved;
      }} />
    </label>
  );
}

export function QuietHours() {
  const data = useDataValue();
  const quiet = data.settings.notify.quietHours;
  return (
    <div class="set-quiet">
      <SettingSwitch
        label={page_text("set.quiet")}
        hint={page_text("set.quietHint")}
        checked={quiet.enabled}
        onChange={(on) => void data.updateSettings(with_quiet_enabled(data.settings, on))}
      />
      {quiet.enabled && (
        <div class="set-times">
          <TimeField end="from" />
          <TimeField end="to" />
        </div>
      )}
    </div>
  );
}
