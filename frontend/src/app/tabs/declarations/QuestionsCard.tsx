// The questions only the owner can answer: the tool found no proof of them in the config.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { LongList } from "../../../ui/LongList";
import { Notice } from "../../../ui/Notice";
import { LinkButton } from "../../write/LinkButton";
import { area_text } from "./declaration_rules";
import type { AskItem } from "./declarations_data";

export function QuestionsCard({ ask }: { ask: readonly AskItem[] }) {
  if (ask.length === 0) return <Notice tone="ok" text={page_text("ai.allAnswered")} />;
  return (
    <Card title={page_text("ai.askTitle", { count: ask.length })} icon="question" sub={page_text("ai.askSub")}>
      <LongList
        class="decl-questions"
        items={ask}
        item={(item, index) => (
          // An id the answer repeats would give two questions one key.
          <li key={`${item.id ?? ""}:${index}`} class="decl-question">
            <div class="decl-question-text">
              <strong>{display_cut(item.text)}</strong>
              {item.fix && <span class="small muted selectable">{item.fix}</span>}
            </div>
            <div class="decl-question-side">
              <Chip tone="warn" text={area_text(item.area)} />
              <LinkButton url={item.url ?? ""} />
            </div>
          </li>
        )}
      />
    </Card>
  );
}
