// The tab "appinfo" of an app folder: the store declarations the config answers, the questions only
// the owner can answer, the pushes that have an API and the console steps of the forms that have none.
import { useCallback, useMemo } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import { data_safety_export, declarations_export } from "../../../exports/export_items";
import type { ExportItem } from "../../../exports/export_item";
import { register_exports } from "../../../exports/register_exports";
import { asc_app_link } from "../../../lib/console_links";
import { format_ago } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { ErrorNotice, Notice } from "../../../ui/Notice";
import { memo } from "../../../ui/memo";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { ConsoleFiller } from "../../write/ConsoleFiller";
import { AppInfoCard, ExportComplianceCard } from "./AppleInfoCards";
import { AppPrivacyCard } from "./AppPrivacyCard";
import { ConsoleStepsCard } from "./ConsoleStepsCard";
import { DataSafetyCard } from "./DataSafetyCard";
import { needs_app_record, open_questions, privacy_page, store_sections } from "./declaration_rules";
import { read_declarations, type Declarations } from "./declarations_data";
import { InfoSheet } from "./InfoSheet";
import { NotOnStoreCard } from "./NotOnStoreCard";
import { QuestionsCard } from "./QuestionsCard";
import { ReviewDetailsCard } from "./ReviewDetailsCard";

interface DeclarationCardsProps {
  name: string;
  data: Declarations;
  project: string;
  ios: { ascAppId?: string | null } | null | undefined;
  hook: WriteHook;
  /** Reads the declarations again after an upload. */
  again: () => void;
  safety_csv: ExportItem | null;
}

// The page draws again at every step of any read; the cards of one answer are drawn again only when
// the answer, the app's record or a write's state changes.
const DeclarationCards = memo(function DeclarationCards({ name, data, project, ios, hook, again, safety_csv }: DeclarationCardsProps) {
  const sections = store_sections(data);
  return (
    <>
      <InfoSheet name={name} data={data} />
      <QuestionsCard ask={data.ask ?? []} />
      {needs_app_record(sections, ios) && (
        <Notice
          tone="warn"
          text={
            <>
              <strong>{page_text("cf.noRecordTitle")}</strong> {page_text("cf.noRecordText")}
            </>
          }
          action={<ConsoleFiller project={project} form="apple-app-record" primary />}
        />
      )}
      <div class="decl-columns">
        {safety_csv ? (
          <DataSafetyCard safety={data.dataSafety} open={open_questions(data, "dataSafety")} csv={safety_csv} hook={hook} after={again} />
        ) : (
          <NotOnStoreCard title={page_text("ai.noPlay")} text={page_text("ai.noPlayText")} />
        )}
        {!sections.apple ? (
          <NotOnStoreCard title={page_text("ai.noApple")} text={page_text("ai.noAppleText")} />
        ) : (
          data.appPrivacy && <AppPrivacyCard privacy={data.appPrivacy} project={project} page={privacy_page(asc_app_link(ios?.ascAppId))} />
        )}
      </div>
      {sections.apple && (
        <div class="decl-columns three">
          <AppInfoCard info={data.appInfo} project={project} hook={hook} />
          <ExportComplianceCard encryption={data.encryption} hook={hook} />
          <ReviewDetailsCard review={data.review} hook={hook} />
        </div>
      )}
      <ConsoleStepsCard sections={sections} project={project} />
    </>
  );
});

export function AppInfoTab({ app }: TabProps) {
  const status = useDataValue().statusFor(app);
  const project = app.project?.id ?? null;
  const read = useRead(app.target, "project.declarations", { skip: project === null, shape: read_declarations });
  const hook = useWrite(project);
  const now = page_clock.now();
  const name = status?.app?.name ?? app.name;
  const data = read.data;
  const sections = data ? store_sections(data) : { apple: false, play: false };
  // Kept with the answer (made again on another day, which its file name holds): a new item would be
  // a new prop of the cards at every draw.
  const day = new Date(now).toISOString().slice(0, 10);
  const safety_csv = useMemo(() => (sections.play ? data_safety_export(name, data, now) : null), [sections.play, name, data, day]);
  register_exports(`appinfo:${app.key}`, [declarations_export(name, data, now), ...(safety_csv ? [safety_csv] : [])]);
  const refresh = read.refresh;
  const again = useCallback(() => void refresh(true), [refresh]);

  if (project === null) return null;
  if (data === null) {
    if (read.error) return <ErrorNotice error={read.error} tone="bad" />;
    return read.unusable ? <UnusableNotice /> : <Skeleton lines={5} />;
  }
  return (
    <div class="decl-tab">
      {read.error && <ErrorNotice error={read.error} keep />}
      <DeclarationCards name={name} data={data} project={project} ios={status?.app?.platforms?.ios} hook={hook} again={again} safety_csv={safety_csv} />
      <p class="decl-foot muted">{page_text("ai.foot", { when: read.at ? format_ago(read.at, now) : "–" })}</p>
    </div>
  );
}
