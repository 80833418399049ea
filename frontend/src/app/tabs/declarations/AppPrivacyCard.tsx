// The App Store's App Privacy answers suggested from the Data safety answers. App Privacy has no
// API: the publisher enters them, or lets the console filler do it.
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyState } from "../../../ui/EmptyState";
import { LongTableBody } from "../../../ui/LongTableBody";
import { Notice } from "../../../ui/Notice";
import { StoreMark } from "../../../ui/StoreMark";
import { ConsoleFiller } from "../../write/ConsoleFiller";
import { LinkButton } from "../../write/LinkButton";
import type { Declarations, PrivacyItem } from "./declarations_data";
import { play_code_label } from "./play_codes";
import { TableScroll } from "../../../ui/TableScroll";

interface AppPrivacyCardProps {
  privacy: NonNullable<Declarations["appPrivacy"]>;
  project: string;
  /** The app's App Privacy page in App Store Connect. */
  page: string;
}

function ItemRow({ item }: { item: PrivacyItem }) {
  const origin = [item.category ?? "", ...(item.from ?? []).map((code) => play_code_label(code))].filter((part) => part !== "");
  return (
    <tr>
      <td>
        <div>{item.apple}</div>
        <div class="small muted">{origin.join(" · ")}</div>
      </td>
      <td>
        <div class="decl-chips">
          {(item.purposes ?? []).map((purpose) => (
            <Chip key={purpose} tone={purpose.includes("Third-Party") ? "warn" : "neutral"} text={purpose} />
          ))}
        </div>
      </td>
      <td>
        <Chip tone="warn" text={page_text("ai.ask")} />
      </td>
      <td>
        <Chip tone="warn" text={page_text(item.thirdParty ? "ai.askLikely" : "ai.ask")} />
      </td>
    </tr>
  );
}

export function AppPrivacyCard({ privacy, project, page }: AppPrivacyCardProps) {
  const items = privacy.items ?? [];
  const actions = (
    <>
      <LinkButton url={page} label={page_text("ai.apOpen")} />
      <ConsoleFiller project={project} form="apple-app-privacy" />
    </>
  );
  const sub = (
    <>
      <StoreMark store="ios" /> {page_text("ai.apSub")}
    </>
  );
  return (
    <Card title={page_text("ai.apTitle")} icon="lock" sub={sub} actions={actions}>
      <Notice tone="info" text={page_text("ai.apNote")} />
      {items.length === 0 ? (
        privacy.fromDataSafety ? (
          <EmptyState kind="shield" title={page_text("ai.apNoneTitle")} text={page_text("ai.apNoneText")} compact />
        ) : (
          <EmptyState kind="shield" title={page_text("ai.apUnknownTitle")} text={page_text("ai.apUnknownText")} compact />
        )
      ) : (
        <TableScroll class="rev-table-wrap">
          <table class="rev-table decl-privacy">
            <thead>
              <tr>
                <th scope="col">{page_text("ai.colAppleType")}</th>
                <th scope="col">{page_text("ai.colPurposes")}</th>
                <th scope="col">{page_text("ai.colLinked")}</th>
                <th scope="col">{page_text("ai.colTracking")}</th>
              </tr>
            </thead>
            <LongTableBody
              items={items}
              columns={4}
              // A type the answer repeats would give two rows one key.
              row={(item, index) => <ItemRow key={`${item.apple ?? ""}:${index}`} item={item} />}
            />
          </table>
        </TableScroll>
      )}
    </Card>
  );
}
