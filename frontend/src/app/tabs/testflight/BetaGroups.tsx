import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { LongList } from "../../../ui/LongList";
import { Section } from "../../../ui/Section";
import type { BetaGroup } from "./testflight_rules";

function GroupTile({ group }: { group: BetaGroup }) {
  return (
    <li class="tf-group">
      <div class="tf-group-head">
        <strong>{display_cut(group.name)}</strong>
        <Chip tone={group.internal ? "accent" : "info"} text={page_text(group.internal ? "tf.internal" : "tf.external")} />
      </div>
      <div class="tf-group-counts">
        <span>
          <b>{group.testers}</b> {page_text("tf.testers")}
        </span>
        <span>
          <b>{group.builds === "all" ? page_text("tf.all") : group.builds}</b> {page_text("tf.builds")}
        </span>
      </div>
      <span class="muted">{page_text(group.publicLink ? "tf.publicOn" : "tf.publicOff")}</span>
    </li>
  );
}

export function BetaGroups({ groups }: { groups: readonly BetaGroup[] }) {
  return (
    <Section title={page_text("v2rel.tfGroups")} icon="users">
      {groups.length === 0 ? (
        <EmptyLine icon="users" text={page_text("tf.noGroups")} />
      ) : (
        <LongList class="tf-groups" grid items={groups} item={(group) => <GroupTile key={group.id} group={group} />} />
      )}
    </Section>
  );
}
