// Shown where an app's folder should be and is not: find it again, or drop it from the list.
import { useDataValue } from "../../data/data_provider";
import type { ProjectView } from "../../host/host_records";
import { shorten_home } from "../../lib/home_path";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { useFolderActions } from "./use_folder_actions";

export interface MissingFolderBannerProps {
  folder: ProjectView;
}

export function MissingFolderBanner({ folder }: MissingFolderBannerProps) {
  const data = useDataValue();
  const nav = useNav();
  const actions = useFolderActions(folder);
  const path = shorten_home(folder.path, data.info?.home);
  return (
    <Notice
      tone="warn"
      icon="folder"
      text={
        <>
          <strong>{page_text("folder.missing")}</strong> {page_text("folder.missingText", { path })}
        </>
      }
      action={
        <div class="fo-missing-actions">
          <button type="button" class="btn btn-primary" title={page_text("folder.locateHint")} disabled={actions.busy} onClick={() => void actions.locate()}>
            <Icon name="search" />
            {page_text("folder.locate")}
          </button>
          <button
            type="button"
            class="btn"
            disabled={actions.busy}
            onClick={() => void actions.remove(() => nav.go({ screen: "portfolio" }))}
          >
            <Icon name="trash" />
            {page_text("folder.remove")}
          </button>
        </div>
      }
    />
  );
}
