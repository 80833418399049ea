import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { WriteButton } from "../../write/WriteButton";
import type { BetaGroup } from "./testflight_rules";

export function TestersCard({ groups, hook }: { groups: readonly BetaGroup[]; hook: WriteHook }) {
  // "" stands for every group of the testers list.
  const [group, set_group] = useState("");
  // Thousands of groups make thousands of options: they are made once the list is about to open
  // (the box takes the focus or the pointer), the one chosen alone until then.
  const [listed, set_listed] = useState(false);
  const offered = listed ? groups : groups.filter((entry) => entry.name === group).slice(0, 1);
  const list_all = () => set_listed(true);
  return (
    <Card title={page_text("tf.testersTitle")} sub={page_text("tf.testersSub")} icon="users">
      <div class="tf-testers">
        <label>
          {page_text("tf.testersGroup")}
          <select value={group} onFocus={list_all} onMouseDown={list_all} onChange={(event) => set_group(event.currentTarget.value)}>
            <option value="">{page_text("tf.testersAll")}</option>
            {offered.map((entry) => (
              <option key={entry.id} value={entry.name}>
                {display_cut(entry.name)}
              </option>
            ))}
          </select>
        </label>
        <WriteButton
          action={{
            method: "owner.testflight_testers",
            args: group === "" ? {} : { groups: group },
            title: page_text("tf.testersAdd"),
            done: page_text("tf.testersDone"),
          }}
          hook={hook}
          icon="users"
          label={page_text("tf.testersAdd")}
          hint={page_text("tf.testersHint")}
        />
      </div>
      <p class="muted">{page_text("tf.testersNote")}</p>
    </Card>
  );
}
