// Starting an app folder from the tool's templates, or from a fastlane setup, for a chosen profile.
import type { ProjectProfile } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Section } from "../../ui/Section";
import { SegmentedControl } from "../../ui/SegmentedControl";
import { PROFILES } from "./profiles";

export interface NewFolderPanelProps {
  profile: ProjectProfile;
  setProfile: (profile: ProjectProfile) => void;
  busy: boolean;
  onInit: () => void;
  onFastlane: () => void;
}

export function NewFolderPanel({ profile, setProfile, busy, onInit, onFastlane }: NewFolderPanelProps) {
  return (
    <Section icon="sparkle" title={page_text("folders.newTitle")} sub={page_text("folders.newSub")}>
      <div class="fo-new">
        <SegmentedControl
          label={page_text("folders.profile")}
          value={profile}
          options={PROFILES.map((value) => ({ value, label: page_text(`profile.${value}`) }))}
          onChange={setProfile}
        />
        <p class="muted">{page_text(`folders.profileHint.${profile}`)}</p>
        <div class="actions">
          <button type="button" class="btn" title={page_text("folders.fastlaneHint")} disabled={busy} onClick={onFastlane}>
            <Icon name="download" />
            {page_text("folders.fastlane")}
          </button>
          <button type="button" class="btn btn-primary" disabled={busy} onClick={onInit}>
            <Icon name="sparkle" />
            {page_text("folders.chooseAndStart")}
          </button>
        </div>
        <p class="small muted">{page_text("folders.newNote")}</p>
      </div>
    </Section>
  );
}
