// What App Review gets with every submission: contact, demo account (never its password) and notes.
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { format_number, MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { BarMeter } from "../../../ui/BarMeter";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Fact } from "../../../ui/Fact";
import { WriteButton } from "../../write/WriteButton";
import { demo_account, notes_meter, review_contact, yes_no_answer, type ToneText } from "./declaration_rules";
import type { ReviewDetails } from "./declarations_data";

function Value({ value }: { value: ToneText }) {
  return value.tone === "bad" || value.tone === "warn" ? <Chip tone={value.tone} text={value.text} /> : <span class="selectable">{display_cut(value.text)}</span>;
}

export function ReviewDetailsCard({ review, hook }: { review: ReviewDetails | null | undefined; hook: WriteHook }) {
  const bytes = review?.notesBytes ?? 0;
  const max = review?.notesMax ?? 0;
  const meter = notes_meter(bytes, max);
  // An unknown limit is written as unknown, not as a limit of nothing.
  const figure = (value: number | null | undefined) => (typeof value === "number" ? format_number(value) : MISSING);
  const size = page_text("ai.notesBytes", { n: figure(review?.notesBytes), max: figure(review?.notesMax) });
  const action = (
    <WriteButton
      hook={hook}
      action={{ method: "apple.review_details", args: {}, title: page_text("ai.reviewPush"), done: page_text("ai.pushed") }}
      icon="upload"
      label={page_text("ai.push")}
    />
  );
  return (
    <Card title={page_text("ai.reviewTitle")} icon="users" sub={page_text("ai.reviewSub")} actions={action} foot={<p class="card-foot muted">{page_text("ai.reviewSafe")}</p>}>
      <dl class="decl-facts">
        <Fact label={page_text("ai.signIn")}>
          <Value value={yes_no_answer(review?.signInRequired)} />
        </Fact>
        <Fact label={page_text("ai.contact")}>
          <Value value={review_contact(review)} />
        </Fact>
        <Fact label={page_text("ai.demo")}>
          <Value value={demo_account(review)} />
        </Fact>
      </dl>
      <div class="decl-notes">
        <div class="decl-notes-head">
          <strong>{page_text("ai.notes")}</strong>
          <span class={`small tone-${meter.tone}`}>{size}</span>
        </div>
        {meter.share !== null && <BarMeter value={meter.share} tone={meter.tone} thin label={size} />}
        {review?.notes ? <p class="decl-notes-text selectable">{review.notes}</p> : <p class="small muted">{page_text("ai.notesNone")}</p>}
      </div>
    </Card>
  );
}
