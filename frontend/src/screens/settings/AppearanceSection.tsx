import type { PagePrefs } from "../../texts/prefs";
import { page_text } from "../../texts/page_text";
import { usePrefs } from "../../texts/prefs_context";
import { SegmentedControl, type SegmentOption } from "../../ui/SegmentedControl";
import { SettingField } from "./SettingField";

// Each language is named in itself, whatever the page's language.
const LANGUAGE_NAMES = { en: "English", tr: "Türkçe" } as const;

interface PrefChoiceProps<K extends "lang" | "theme" | "motion" | "density"> {
  label: string;
  pref: K;
  options: readonly SegmentOption<NonNullable<PagePrefs[K]>>[];
}

function PrefChoice<K extends "lang" | "theme" | "motion" | "density">({ label, pref, options }: PrefChoiceProps<K>) {
  const { prefs, update } = usePrefs();
  // Tables are comfortable while nothing was chosen.
  const value = (prefs[pref] ?? "comfortable") as NonNullable<PagePrefs[K]>;
  return (
    <SettingField label={label}>
      <SegmentedControl label={label} value={value} options={options} onChange={(next) => update({ ...prefs, [pref]: next })} />
    </SettingField>
  );
}

export function AppearanceSection() {
  return (
    <div class="set-stack">
      <PrefChoice
        label={page_text("settings.language")}
        pref="lang"
        options={[
          { value: "system", label: page_text("settings.system") },
          { value: "en", label: LANGUAGE_NAMES.en },
          { value: "tr", label: LANGUAGE_NAMES.tr },
        ]}
      />
      <PrefChoice
        label={page_text("settings.theme")}
        pref="theme"
        options={[
          { value: "system", label: page_text("settings.system"), icon: "settings" },
          { value: "light", label: page_text("settings.light"), icon: "sun" },
          { value: "dark", label: page_text("settings.dark"), icon: "moon" },
        ]}
      />
      <PrefChoice
        label={page_text("settings.motion")}
        pref="motion"
        options={[
          { value: "system", label: page_text("settings.followSystem") },
          { value: "reduce", label: page_text("settings.reduce") },
        ]}
      />
      <PrefChoice
        label={page_text("settings.density")}
        pref="density"
        options={[
          { value: "comfortable", label: page_text("settings.comfortable"), icon: "layers" },
          { value: "compact", label: page_text("settings.compact"), icon: "grid" },
        ]}
      />
    </div>
  );
}
