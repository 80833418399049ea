// The App Store's app info and export compliance as the config answers them, each with its push.
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Fact } from "../../../ui/Fact";
import { ConsoleFiller } from "../../write/ConsoleFiller";
import { WriteButton } from "../../write/WriteButton";
import {
  age_rating_text,
  category_text,
  content_rights_text,
  encryption_chip,
  encryption_note,
  encryption_push_hint,
  price_text,
} from "./declaration_rules";
import type { AppInfo } from "./declarations_data";
import { ToneAnswer } from "./ToneAnswer";

const pushed = () => page_text("ai.pushed");

export function AppInfoCard({ info, project, hook }: { info: AppInfo | null | undefined; project: string; hook: WriteHook }) {
  const category = info ? category_text(info.categories) : null;
  const age = info ? age_rating_text(info) : null;
  const rights = content_rights_text(info?.contentRights);
  const actions = (
    <>
      <WriteButton hook={hook} action={{ method: "apple.appinfo", args: {}, title: page_text("ai.infoPush"), done: pushed() }} icon="upload" label={page_text("ai.push")} />
      <ConsoleFiller project={project} form="apple-age-rating" />
    </>
  );
  return (
    <Card title={page_text("ai.infoTitle")} icon="appWindow" sub={page_text("ai.infoSub")} actions={actions}>
      <dl class="decl-facts">
        <Fact label={page_text("ai.category")}>{category ?? <Chip tone="warn" text={page_text("ai.notSet")} />}</Fact>
        <Fact label={page_text("ai.age")}>{age ?? <Chip tone="warn" text={page_text("ai.ageAllNone")} />}</Fact>
        <Fact label={page_text("ai.rights")}><ToneAnswer answer={rights} /></Fact>
        {info && <Fact label={page_text("ai.price")}>{price_text(info)}</Fact>}
      </dl>
    </Card>
  );
}

export function ExportComplianceCard({ encryption, hook }: { encryption: boolean | null | undefined; hook: WriteHook }) {
  const chip = encryption_chip(encryption);
  const hint = encryption_push_hint(encryption);
  const action = (
    <WriteButton
      hook={hook}
      action={{ method: "apple.encryption", args: {}, title: page_text("ai.encPush"), done: pushed() }}
      icon="lock"
      label={page_text("ai.encAnswer")}
      disabled={hint !== null}
      {...(hint !== null ? { hint } : {})}
    />
  );
  return (
    <Card title={page_text("ai.encTitle")} icon="lock" sub={page_text("ai.encSub")} actions={action}>
      <div class="decl-answer">
        <Chip tone={chip.tone} text={chip.text} />
        <p class="small">{encryption_note(encryption)}</p>
      </div>
    </Card>
  );
}
