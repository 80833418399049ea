import { useMemo } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { useNav } from "../../shell/nav_context";
import { page_locale, page_text } from "../../texts/page_text";
import { memo } from "../../ui/memo";
import { ignored_accounts, ignored_apps } from "../ignored/ignored_lists";
import { PairingRow } from "./PairingRow";
import { pairing_table } from "./pairing_rows";

/** Its table can hold thousands of rows: a keystroke in the settings search does not draw it again. */
export const PairingSection = memo(function PairingSection() {
  const data = useDataValue();
  const nav = useNav();
  const locale = page_locale();
  // Every row's candidates weigh the whole list: worked out when the apps change, not at each redraw.
  const rows = useMemo(() => pairing_table(data.apps, locale), [data.apps, locale]);
  const ignored = {
    count: ignored_apps(data.apps, locale).length,
    accounts: ignored_accounts(data.accounts, data.overrides.ignored).length,
  };
  return (
    <>
      {rows.length === 0 ? (
        <p class="muted">{page_text("set.noStoreOnly")}</p>
      ) : (
        <table class="set-pair-table">
          <thead>
            <tr>
              <th scope="col">{page_text("col.app")}</th>
              <th scope="col">{page_text("set.pairedHow")}</th>
              <th scope="col">
                <span class="visually-hidden">{page_text("col.actions")}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map(({ app, candidates }) => (
              <PairingRow key={app.key} app={app} candidates={candidates} />
            ))}
          </tbody>
        </table>
      )}
      <p class="set-foot muted">
        {page_text("set.ignoredLine", ignored)}{" "}
        <button type="button" class="link-btn" onClick={() => nav.go({ screen: "ignored" })}>
          {page_text("set.openIgnored")}
        </button>
      </p>
    </>
  );
});
