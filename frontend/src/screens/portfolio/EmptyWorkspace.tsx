// The portfolio of a workspace without apps: where the first one comes from.
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { EmptyState } from "../../ui/EmptyState";
import { Icon } from "../../ui/Icon";
import { PageHeader } from "../../ui/PageHeader";

export function EmptyWorkspace() {
  const nav = useNav();
  return (
    <div class="pf-screen">
      <PageHeader title={page_text("nav.portfolio")} subtitle={page_text("portfolio.lead")} />
      <EmptyState
        kind="apps"
        level={2}
        title={page_text("portfolio.emptyTitle")}
        text={page_text("portfolio.emptyText")}
        actions={
          <>
            <button type="button" class="btn btn-primary" onClick={() => nav.go({ screen: "accounts" })}>
              <Icon name="building" />
              {page_text("portfolio.emptyAccounts")}
            </button>
            <button type="button" class="btn" onClick={() => nav.go({ screen: "apps" })}>
              <Icon name="folderPlus" />
              {page_text("action.addFolder")}
            </button>
            <button type="button" class="btn" onClick={() => nav.openWelcome()}>
              <Icon name="sparkle" />
              {page_text("action.welcome")}
            </button>
          </>
        }
      />
    </div>
  );
}
