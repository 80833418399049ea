// The two built-in dictionaries, assembled from one module per namespace and language
// (`en/<namespace>.ts`, `tr/<namespace>.ts`); a module's default export maps the names after the
// namespace's dot to their texts. English is built in, being every text's fall-back; Turkish is
// loaded once the page first needs it, so pages in English never load it.
import { flatten, type Dictionary, type Language, type NamespaceTexts } from "./namespace_texts";

export type { Dictionary, Language, NamespaceTexts } from "./namespace_texts";

// Filled in place when loaded: until then every Turkish lookup falls back to English.
const turkish: Record<string, string> = {};

export const DICTIONARIES: Readonly<Record<Language, Dictionary>> = {
  en: flatten(import.meta.glob<NamespaceTexts>("./en/*.ts", { eager: true, import: "default" })),
  tr: turkish,
};

let turkish_loading: Promise<void> | null = null;

export function dictionary_loaded(language: Language): boolean {
  return language === "en" || Object.keys(turkish).length > 0;
}

/** Loads a language's dictionary once; a failed load may be tried again. */
export function load_dictionary(language: Language): Promise<void> {
  if (dictionary_loaded(language)) return Promise.resolve();
  turkish_loading ??= import("./turkish").then(
    (module) => void Object.assign(turkish, module.TURKISH),
    (error: unknown) => {
      turkish_loading = null;
      throw error;
    },
  );
  return turkish_loading;
}
