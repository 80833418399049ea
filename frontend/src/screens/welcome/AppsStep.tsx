// Where the first app folders come from: an existing folder, a new one, or a fastlane setup.
import clsx from "clsx";
import { useDataValue } from "../../data/data_provider";
import { add_existing_folder, import_fastlane_folder, init_folder } from "../../data/folder_setup";
import type { ProjectProfile } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import type { IconName } from "../../ui/icon_names";
import { SegmentedControl } from "../../ui/SegmentedControl";
import type { OneAction } from "../accounts/use_one_action";
import { folder_name } from "./folder_name";
import { StepIntro } from "./StepFrame";

export type FolderChoice = "add" | "init" | "fastlane";

const CHOICES: readonly { id: FolderChoice; icon: IconName; title: string; text: string; button: string }[] = [
  { id: "add", icon: "folder", title: "wz.addTitle", text: "wz.addText", button: "action.addFolder" },
  { id: "init", icon: "sparkle", title: "wz.initTitle", text: "wz.initText", button: "folders.chooseAndStart" },
  { id: "fastlane", icon: "download", title: "wz.fastlaneTitle", text: "wz.fastlaneText", button: "wz.fastlaneGo" },
];

const PROFILES: readonly ProjectProfile[] = ["app", "game", "subscription-app"];

interface AppsStepProps {
  action: OneAction;
  choice: FolderChoice;
  onChoice: (choice: FolderChoice) => void;
  profile: ProjectProfile;
  onProfile: (profile: ProjectProfile) => void;
}

function add_folder(choice: FolderChoice, profile: ProjectProfile) {
  if (choice === "init") return init_folder(profile);
  if (choice === "fastlane") return import_fastlane_folder(profile);
  return add_existing_folder();
}

export function AppsStep({ action, choice, onChoice, profile, onProfile }: AppsStepProps) {
  const data = useDataValue();
  const current = CHOICES.find(({ id }) => id === choice) ?? CHOICES[0];
  if (!current) return null;
  return (
    <>
      <StepIntro title={page_text("wz.appsTitle")} lead={page_text("wz.appsLead")} />
      <div class="wz-choices" role="radiogroup" aria-label={page_text("wz.appsTitle")}>
        {CHOICES.map((option) => (
          <button
              key={option.id}
              type="button"
              role="radio"
              aria-checked={option.id === choice}
              class={clsx("wz-choice", option.id === choice && "picked")}
              onClick={() => onChoice(option.id)}
            >
              <Icon name={option.icon} size={20} />
              <span class="wz-choice-text">
                <strong>{page_text(option.title)}</strong>
                <span class="muted">{page_text(option.text)}</span>
              </span>
            </button>
        ))}
      </div>
      {choice !== "add" && (
        <div class="acc-field">
          <span class="acc-label">{page_text("folders.profile")}</span>
          <SegmentedControl
            label={page_text("folders.profile")}
            value={profile}
            options={PROFILES.map((value) => ({ value, label: page_text(`profile.${value}`) }))}
            onChange={onProfile}
          />
          <span class="acc-hint">{page_text(`folders.profileHint.${profile}`)}</span>
        </div>
      )}
      <div class="wz-go">
        <button type="button" class="btn btn-primary" disabled={action.running !== null} onClick={() => void action.run(`folder-${choice}`, () => add_folder(choice, profile))}>
          <Icon name={current.icon} />
          {page_text(current.button)}
        </button>
        {choice === "fastlane" && <p class="acc-note">{page_text("wz.fastlaneNote")}</p>}
      </div>
      {data.projects.length > 0 && (
        <ul class="wz-folders">
          {data.projects.map((folder) => {
            const name = folder_name(data, folder);
            return (
              <li key={folder.id}>
                <AppIcon name={name} image={data.icons[folder.id]} />
                <strong>{name}</strong>
                <span class="muted">{page_text("wz.added")}</span>
                <Chip tone="ok" text={page_text("wz.ready")} />
              </li>
            );
          })}
        </ul>
      )}
    </>
  );
}
