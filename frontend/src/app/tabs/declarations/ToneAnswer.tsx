// An answer of the config as a fact shows it: one left open stands out as a warning chip.
import { display_cut } from "../../../lib/display_cut";
import { Chip } from "../../../ui/Chip";
import type { ToneText } from "./declaration_rules";

export function ToneAnswer({ answer }: { answer: ToneText }) {
  return answer.tone === "warn" ? <Chip tone="warn" text={answer.text} /> : <>{display_cut(answer.text)}</>;
}
