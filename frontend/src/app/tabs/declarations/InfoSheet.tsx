// "Store info": the app, the stores its config has, and the facts a submission depends on.
import type { Store } from "../../../host/host_records";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Fact } from "../../../ui/Fact";
import { StoreBadge } from "../../../ui/StoreBadge";
import { info_facts, store_sections } from "./declaration_rules";
import type { Declarations } from "./declarations_data";
import { ToneAnswer } from "./ToneAnswer";

export function InfoSheet({ name, data }: { name: string; data: Declarations }) {
  const sections = store_sections(data);
  const stores: Store[] = [...(sections.apple ? (["ios"] as const) : []), ...(sections.play ? (["android"] as const) : [])];
  return (
    <Card title={page_text("v2ins.aiSheet")} icon="clipboard">
      <div class="decl-sheet">
        <div class="decl-sheet-app">
          <strong class="decl-sheet-name">{name}</strong>
          {stores.map((store) => (
            <StoreBadge key={store} store={store} />
          ))}
        </div>
        <dl class="decl-facts">
          {info_facts(data).map((fact) => (
            <Fact key={fact.label} label={fact.label}>
              <ToneAnswer answer={{ text: fact.value, tone: fact.tone }} />
            </Fact>
          ))}
        </dl>
      </div>
    </Card>
  );
}
