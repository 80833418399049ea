// Everything left out of the portfolio, the side bar and store reads, with the ways to bring it
// back. Only the overrides' ignore list changes here; nothing on the stores does.
import { useDataValue } from "../../data/data_provider";
import type { Account } from "../../host/host_records";
import type { AppRecord } from "../../lib/app_record";
import { useNav } from "../../shell/nav_context";
import { page_locale, page_text } from "../../texts/page_text";
import { EmptyLine } from "../../ui/EmptyState";
import { Icon } from "../../ui/Icon";
import { PageHeader } from "../../ui/PageHeader";
import { Section } from "../../ui/Section";
import { IgnoredAccountRow } from "./IgnoredAccountRow";
import { IgnoredAppRow } from "./IgnoredAppRow";
import { ignored_accounts, ignored_apps } from "./ignored_lists";
import { restore_all } from "./restore_edits";

export function IgnoredScreen() {
  const data = useDataValue();
  const nav = useNav();
  const apps = ignored_apps(data.apps, page_locale());
  const accounts = ignored_accounts(data.accounts, data.overrides.ignored);
  const nothing = apps.length === 0 && accounts.length === 0;
  return (
    <div class="ig-screen">
      <PageHeader
        icon="eyeOff"
        eyebrow={page_text("nav.workspace")}
        title={page_text("nav.ignored")}
        subtitle={page_text("ignored.lead")}
        actions={
          !nothing && (
            <button type="button" class="btn" onClick={() => void data.updateOverrides(restore_all)}>
              <Icon name="eye" />
              {page_text("ignored.restoreAll")}
            </button>
          )
        }
      />
      {nothing ? <NothingIgnored /> : <IgnoredSections apps={apps} accounts={accounts} />}
      <p class="ig-howto muted">
        {page_text("ignored.howTo")}{" "}
        <button type="button" class="link-btn" onClick={() => nav.go({ screen: "settings", section: "pairing" })}>
          {page_text("ignored.toPairing")}
        </button>
      </p>
    </div>
  );
}

function NothingIgnored() {
  return (
    <section class="ds-sec">
      <div class="ds-sec-body">
        <EmptyLine
          icon="shield"
          tone="ok"
          text={
            <>
              <strong>{page_text("ignored.emptyTitle")}</strong> {page_text("ignored.emptyText")}
            </>
          }
        />
      </div>
    </section>
  );
}

interface SectionsProps {
  apps: readonly AppRecord[];
  accounts: readonly Account[];
}

function IgnoredSections({ apps, accounts }: SectionsProps) {
  return (
    <>
      <Section title={page_text("ignored.apps")} icon="layers" sub={page_text("ignored.appsSub", { count: apps.length })}>
        {apps.length === 0 ? (
          <p class="muted">{page_text("ignored.noApps")}</p>
        ) : (
          <ul class="ig-list">
            {apps.map((app) => (
              <IgnoredAppRow key={app.key} app={app} />
            ))}
          </ul>
        )}
      </Section>
      <Section title={page_text("ignored.accounts")} icon="key" sub={page_text("ignored.accountsSub")}>
        {accounts.length === 0 ? (
          <p class="muted">{page_text("ignored.noAccounts")}</p>
        ) : (
          <ul class="ig-list">
            {accounts.map((account) => (
              <IgnoredAccountRow key={account.id} account={account} />
            ))}
          </ul>
        )}
      </Section>
    </>
  );
}
