// A store-only app gets its folder here: an existing one, a new one from templates, or one made
// from a fastlane setup. The new folder is linked to the app's store apps at once.
import { useState } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { add_existing_folder, import_fastlane_folder, init_folder } from "../data/folder_setup";
import { error_text } from "../host/error_text";
import type { ProjectProfile, ProjectView } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { link_to_folder } from "../lib/override_edits";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { Notice } from "../ui/Notice";

const PROFILES: readonly ProjectProfile[] = ["app", "game", "subscription-app"];

type LinkAction = "add" | "init" | "fastlane";

/** What each way of getting a folder says after the link, beside "{name} is linked". */
const DETAILS: Readonly<Record<LinkAction, string | null>> = {
  add: null,
  init: "folders.startedDetail",
  fastlane: "folders.importedDetail",
};

export function StoreOnlyBanner({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const [profile, set_profile] = useState<ProjectProfile>("app");
  const [running, set_running] = useState<LinkAction | null>(null);

  const run = async (action: LinkAction, get_folder: () => Promise<ProjectView | null>) => {
    set_running(action);
    try {
      const folder = await get_folder();
      // No folder: the user closed the folder dialog.
      if (folder === null) return;
      // A link the host refused was already reported by the data layer ("Not saved"); no success follows.
      if (!(await data.updateOverrides((overrides) => link_to_folder(overrides, app, folder.id)))) return;
      await data.reload();
      const detail = DETAILS[action];
      data.toast({ kind: "ok", title: page_text("app.linked", { name: folder.name }), ...(detail ? { detail: page_text(detail) } : {}) });
    } catch (failure) {
      data.toast({ kind: "bad", title: page_text("app.linkFailed"), detail: error_text(failure) });
    } finally {
      set_running(null);
    }
  };

  const busy = running !== null;
  const button = (action: LinkAction, label: string, get_folder: () => Promise<ProjectView | null>, title?: string) => (
    <button type="button" class="btn" title={title} disabled={busy} aria-busy={running === action} onClick={() => void run(action, get_folder)}>
      {running === action && <Icon name="refresh" class="spin" />}
      {label}
    </button>
  );

  // Four controls: they go under the text, which would otherwise be squeezed into a narrow column.
  return (
    <Notice
      tone="info"
      icon="cloud"
      text={
        <>
          <span>
            <strong>{page_text("app.storeOnlyTitle")}</strong> {page_text("app.storeOnlyText")}
          </span>
          <div class="app-link-actions">
            {button("add", page_text("app.linkFolder"), () => add_existing_folder())}
            <label class="app-control">
              <span class="sr">{page_text("folders.profile")}</span>
              <select value={profile} disabled={busy} onChange={(event) => set_profile(event.currentTarget.value as ProjectProfile)}>
                {PROFILES.map((entry) => (
                  <option key={entry} value={entry}>
                    {page_text(`profile.${entry}`)}
                  </option>
                ))}
              </select>
            </label>
            {button("init", page_text("app.initHere"), () => init_folder(profile))}
            {button("fastlane", page_text("folders.fastlane"), () => import_fastlane_folder(profile), page_text("folders.fastlaneHint"))}
          </div>
        </>
      }
    />
  );
}
