import { useCallback, useEffect, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { clear_read_cache, read_cache_info } from "../../data/program_data";
import type { CacheInfo } from "../../host/host_records";
import { format_ago, format_bytes, format_date, MISSING } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { SegmentedControl } from "../../ui/SegmentedControl";
import type { RunAction } from "./run_action";
import { SettingField } from "./SettingField";
import { KEEP_DAYS, with_keep_days } from "./settings_edits";

function keep_label(days: number): string {
  if (days === 0) return page_text("set.always");
  if (days === 365) return page_text("set.year");
  return page_text("set.days", { n: days });
}

function Figures({ info }: { info: CacheInfo | null }) {
  const size = info ? `${format_bytes(info.file_bytes)} · ${page_text("set.cacheRows", { count: info.rows })}` : MISSING;
  const oldest = info?.oldest ? `${format_date(info.oldest)} (${format_ago(info.oldest)})` : MISSING;
  return (
    <dl class="set-facts">
      <dt>{page_text("set.cacheSize")}</dt>
      <dd data-fact="size">{size}</dd>
      <dt>{page_text("set.cacheOldest")}</dt>
      <dd data-fact="oldest">{oldest}</dd>
    </dl>
  );
}

export function CacheSection({ run }: { run: RunAction }) {
  const data = useDataValue();
  const [info, set_info] = useState<CacheInfo | null>(null);
  // A failed read of the figures leaves them unknown; it is no failure of the user's.
  const read_figures = useCallback(() => read_cache_info().then(set_info, () => undefined), []);
  useEffect(() => void read_figures(), [read_figures]);

  const keep = async (days: number) => {
    await data.updateSettings(with_keep_days(data.settings, days));
    await read_figures();
  };
  const clear = async () => {
    const cleared = await run(() => clear_read_cache());
    if (!cleared) return;
    data.toast({ kind: "ok", title: page_text("settings.cacheCleared") });
    await read_figures();
  };
  return (
    <div class="set-stack">
      <Figures info={info} />
      <SettingField label={page_text("set.keep")}>
        <SegmentedControl
          label={page_text("set.keep")}
          value={String(data.settings.cache.keepDays)}
          options={KEEP_DAYS.map((days) => ({ value: String(days), label: keep_label(days) }))}
          onChange={(value) => void keep(Number(value))}
        />
      </SettingField>
      <div class="set-buttons">
        <button type="button" class="btn" onClick={() => void clear()}>
          <Icon name="trash" />
          {page_text("settings.clearCache")}
        </button>
      </div>
      <p class="muted">{page_text("settings.dataText")}</p>
    </div>
  );
}
