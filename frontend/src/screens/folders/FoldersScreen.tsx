// The workspace's app folders: the list shared with the command-line tool, each folder's store
// accounts, adding and starting folders, and the runs of a folder's check and review page.
import { useDataValue } from "../../data/data_provider";
import { page_text } from "../../texts/page_text";
import { EmptyState } from "../../ui/EmptyState";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { PageHeader } from "../../ui/PageHeader";
import { Section } from "../../ui/Section";
import { code_spans } from "./code_spans";
import { FolderItem } from "./FolderItem";
import { NewFolderPanel } from "./NewFolderPanel";
import { RunPanelView } from "./RunPanelView";
import { useFoldersScreen } from "./use_folders_screen";

function Lead() {
  return (
    <>
      {code_spans(page_text("folders.lead")).map((span, index) => (span.code ? <code key={index}>{span.text}</code> : span.text))}
    </>
  );
}

export function FoldersScreen() {
  const data = useDataValue();
  const screen = useFoldersScreen();
  const busy = screen.busy !== null;
  const add_button = (primary: boolean) => (
    <button type="button" class={primary ? "btn btn-primary" : "btn"} disabled={busy} onClick={screen.add}>
      <Icon name="folderPlus" />
      {page_text("action.addFolder")}
    </button>
  );
  const count = data.projects.length;
  return (
    <div class="fo-screen">
      <PageHeader icon="folder" eyebrow={page_text("nav.workspace")} title={page_text("nav.apps")} subtitle={<Lead />} actions={add_button(true)} />
      {screen.error !== null && <Notice tone="bad" text={<span class="selectable">{screen.error}</span>} />}
      {count > 0 ? (
        <Section title={page_text("folders.list")} icon="folder" sub={page_text("folders.listSub", { count })} plain>
          <div class="fo-list">
            {data.projects.map((folder) => (
              <FolderItem key={folder.id} folder={folder} screen={screen} />
            ))}
          </div>
        </Section>
      ) : (
        data.ready && (
          <EmptyState
            kind="apps"
            level={2}
            title={page_text("folders.emptyTitle")}
            text={page_text("folders.emptyText")}
            actions={
              <>
                <button type="button" class="btn" disabled={busy} onClick={screen.fastlane}>
                  <Icon name="download" />
                  {page_text("folders.fastlane")}
                </button>
                <button type="button" class="btn" disabled={busy} onClick={screen.init}>
                  <Icon name="sparkle" />
                  {page_text("folders.startShort")}
                </button>
                {add_button(false)}
              </>
            }
          />
        )
      )}
      <NewFolderPanel profile={screen.profile} setProfile={screen.setProfile} busy={busy} onInit={screen.init} onFastlane={screen.fastlane} />
      {screen.panel && <RunPanelView panel={screen.panel} home={data.info?.home ?? null} onClose={screen.closePanel} />}
    </div>
  );
}
