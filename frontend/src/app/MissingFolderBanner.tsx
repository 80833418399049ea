// An app whose folder is gone from its place: find it again, or take it off the list.
import { useState } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import type { ProjectView } from "../host/host_records";
import { shorten_home } from "../lib/home_path";
import { PORTFOLIO_ROUTE } from "../shell/route";
import { useNav } from "../shell/nav_context";
import { page_text } from "../texts/page_text";
import { Notice } from "../ui/Notice";

export function MissingFolderBanner({ folder }: { folder: ProjectView }) {
  const data = useDataValue();
  const nav = useNav();
  const [busy, set_busy] = useState(false);

  const locate = async () => {
    set_busy(true);
    try {
      const found = await hostApi.locateProject(folder.id);
      if (found === null) return;
      await data.reload();
      data.toast({ kind: "ok", title: page_text("folder.located", { name: found.name }) });
    } catch (failure) {
      data.toast({ kind: "bad", title: page_text("folder.locateFailed"), detail: error_text(failure) });
    } finally {
      set_busy(false);
    }
  };

  const remove = async () => {
    set_busy(true);
    try {
      await hostApi.removeProject(folder.id);
      await data.reload();
      data.toast({ kind: "ok", title: page_text("folder.removed", { name: folder.name }) });
      nav.go(PORTFOLIO_ROUTE);
    } catch (failure) {
      data.toast({ kind: "bad", title: page_text("toast.saveFailed"), detail: error_text(failure) });
      set_busy(false);
    }
  };

  return (
    <Notice
      tone="warn"
      icon="folder"
      text={
        <>
          <strong>{page_text("folder.missing")}</strong>{" "}
          {page_text("folder.missingText", { path: shorten_home(folder.path, data.info?.home) })}
        </>
      }
      action={
        <div class="app-link-actions">
          <button type="button" class="btn btn-primary" title={page_text("folder.locateHint")} disabled={busy} onClick={() => void locate()}>
            {page_text("folder.locate")}
          </button>
          <button type="button" class="btn" disabled={busy} onClick={() => void remove()}>
            {page_text("folder.remove")}
          </button>
        </div>
      }
    />
  );
}
