// The second line of an account row: what the account is, where its key is and what it reached.
import type { AccountHealth } from "../../data/data_state";
import type { Account, CachedRead, ProjectView, StoreAppList } from "../../host/host_records";
import { format_ago } from "../../lib/format";
import { page_text } from "../../texts/page_text";

export interface AccountFact {
  text: string;
  title?: string;
}

export interface AccountFactsInput {
  account: Account;
  imported: CachedRead<StoreAppList> | null | undefined;
  projects: readonly ProjectView[];
  health: AccountHealth | undefined;
  now: number;
}

const HOME_TITLE = "~/.ferroquill";

function imported_fact(imported: AccountFactsInput["imported"], now: number): AccountFact {
  const apps = imported?.value?.apps;
  if (!imported || !Array.isArray(apps)) return { text: page_text("acct.notImported") };
  return { text: page_text("acct.appsRead", { count: apps.length, when: format_ago(imported.at, now) }) };
}

export function account_facts({ account, imported, projects, health, now }: AccountFactsInput): AccountFact[] {
  const play = account.kind === "play";
  const check = health && "check" in health ? health.check : null;
  const folders = projects.filter((project) => project.playAccount === account.id || project.appleAccount === account.id).length;
  const facts: (AccountFact | null)[] = [
    { text: page_text(play ? "acct.kindPlay" : "acct.kindApple") },
    account.profile ? { text: page_text("acct.profile", { name: account.profile }), title: HOME_TITLE } : { text: page_text("acct.noProfile") },
    imported_fact(imported, now),
    folders > 0 ? { text: page_text("acct.folders", { count: folders }) } : null,
    play
      ? {
          text: account.developerId ? page_text("acct.devId", { id: account.developerId }) : page_text("acct.noDevId"),
          title: page_text("acct.devIdHint"),
        }
      : null,
    check?.principal ? { text: check.principal } : null,
    play && check?.source ? { text: page_text(check.source === "broker" ? "acct.viaBroker" : "acct.viaFile") } : null,
  ];
  return facts.filter((fact): fact is AccountFact => fact !== null);
}
