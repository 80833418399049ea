// A row of language buttons; the chosen one is pressed, and one with unsaved edits carries a dot.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";

export interface LanguageChoice {
  id: string;
  label: string;
  /** Pending listing edits under this language's codes. */
  unsaved: number;
}

export interface LanguageButtonsProps {
  label: string;
  choices: readonly LanguageChoice[];
  chosen: string;
  onChoose: (id: string) => void;
}

export function LanguageButtons({ label, choices, chosen, onChoose }: LanguageButtonsProps) {
  return (
    <div class="ls-langs" role="group" aria-label={label}>
      {choices.map((choice) => {
        const unsaved = choice.unsaved > 0 ? page_text("ed.unsaved", { count: choice.unsaved }) : null;
        return (
          <button key={choice.id} type="button" class="btn btn-sm ls-lang" aria-pressed={choice.id === chosen} onClick={() => onChoose(choice.id)}>
            {display_cut(choice.label)}
            {unsaved && <span class="ed-dot" title={unsaved} aria-label={unsaved} role="img" />}
          </button>
        );
      })}
    </div>
  );
}
