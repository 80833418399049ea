// A short account of the workspace: studios, accounts, folders, ignored apps, reads and the tool.
import type { ComponentChildren } from "preact";
import { useDataValue } from "../../data/data_provider";
import { MISSING } from "../../lib/format";
import { useNav } from "../../shell/nav_context";
import { useStoresRead } from "../../shell/use_stores_read";
import { page_text } from "../../texts/page_text";
import { Section } from "../../ui/Section";

function LinkButton({ text, onClick }: { text: string; onClick: () => void }) {
  return (
    <button type="button" class="link-btn" onClick={onClick}>
      {text}
    </button>
  );
}

export function WorkspacePanel() {
  const data = useDataValue();
  const read = useStoresRead();
  const nav = useNav();
  const to_accounts = () => nav.go({ screen: "accounts" });
  const ignored = data.apps.filter((app) => app.ignored).length;
  const store_only = data.apps.filter((app) => !app.ignored && app.project === null).length;
  const play = data.accounts.filter((account) => account.kind === "play").length;
  const apple = data.accounts.length - play;
  const cli = data.sidecar?.version ? `ferroquill ${data.sidecar.version}` : (data.sidecarError ?? MISSING);
  const lines: [string, ComponentChildren][] = [
    [
      page_text("nav.studios"),
      data.studios.length > 0 ? (
        page_text("portfolio.studiosN", { count: data.studios.length })
      ) : (
        <LinkButton text={page_text("studio.add")} onClick={to_accounts} />
      ),
    ],
    [
      page_text("nav.accounts"),
      data.accounts.length > 0 ? (
        page_text("portfolio.accounts", { play, apple })
      ) : (
        <LinkButton text={page_text("action.addAccount")} onClick={to_accounts} />
      ),
    ],
    [page_text("portfolio.folders"), page_text("portfolio.foldersN", { count: data.projects.length, store: store_only })],
    [
      page_text("nav.ignored"),
      ignored > 0 ? (
        <LinkButton text={page_text("portfolio.ignoredN", { count: ignored })} onClick={() => nav.go({ screen: "ignored" })} />
      ) : (
        page_text("kpi.none")
      ),
    ],
    [page_text("portfolio.storesRead"), read ?? page_text("time.never")],
    ["CLI", cli],
  ];
  return (
    <Section title={page_text("portfolio.workspace")} icon="building">
      <dl class="pf-workspace">
        {lines.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
    </Section>
  );
}
