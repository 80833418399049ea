import { useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import type { AppRecord } from "../../lib/app_record";
import { pairing_text } from "../../lib/app_record";
import { unpair_apps } from "../../lib/override_edits";
import { StoreMark } from "../../ui/StoreMark";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { DottedId } from "../../ui/DottedId";
import { Icon } from "../../ui/Icon";
import { pair_with, shown_side } from "./pairing_rows";

interface SelectProps {
  app: AppRecord;
  offers: boolean;
  candidates_of(app: AppRecord): readonly AppRecord[];
}

// A table of thousands of rows would hold tens of thousands of options that nobody sees: a select
// shows only "Pick an app" until it is reached, so it gets its choices when a pointer presses it or
// focus comes to it (a key or a screen reader), before it opens or a key moves its choice.
function PairSelect({ app, offers, candidates_of }: SelectProps) {
  const data = useDataValue();
  const [reached, set_reached] = useState(false);
  if (!offers) return <span class="muted">{page_text("set.noCandidates")}</span>;
  const reach = () => set_reached(true);
  const choose = (key: string) => {
    const candidate = candidates_of(app).find((entry) => entry.key === key);
    if (candidate) void data.updateOverrides((overrides) => pair_with(overrides, app, candidate));
  };
  return (
    <select
      aria-label={page_text("app.pairWithName", { name: app.name })}
      value=""
      onPointerDown={reach}
      onFocus={reach}
      onChange={(event) => choose(event.currentTarget.value)}
    >
      <option value="">{page_text("app.pairWith")}</option>
      {reached &&
        candidates_of(app).map((candidate) => (
          <option key={candidate.key} value={candidate.key}>
            {`${candidate.name} · ${shown_side(candidate)?.app.bundleId ?? ""}`}
          </option>
        ))}
    </select>
  );
}

interface RowProps extends SelectProps {
  /** Its place among the table's rows, which are drawn only in and near the view. */
  index: number;
}

export function PairingRow({ app, offers, candidates_of, index }: RowProps) {
  const data = useDataValue();
  const side = shown_side(app);
  const { ios, android } = app;
  return (
    <tr data-key={app.key} aria-rowindex={index + 2}>
      <td>
        <span class="set-pair-app">
          <AppIcon name={app.name} image={data.iconFor(app)} class="set-pair-icon" />
          <span class="set-pair-names">
            <strong>{side?.app.name ?? app.name}</strong>
            {side && <DottedId id={side.app.bundleId} class="mono-id muted" />}
          </span>
        </span>
      </td>
      <td>
        <span class="set-pair-how">
          {ios && <StoreMark store="ios" />}
          {android && <StoreMark store="android" />}
          {pairing_text(ios && android ? app.pairing : "single")}
        </span>
      </td>
      <td class="set-pair-actions">
        {ios && android ? (
          <button type="button" class="btn" onClick={() => void data.updateOverrides((overrides) => unpair_apps(overrides, ios.key, android.key))}>
            <Icon name="unlink" />
            {page_text("app.unpair")}
          </button>
        ) : (
          <PairSelect app={app} offers={offers} candidates_of={candidates_of} />
        )}
      </td>
    </tr>
  );
}
