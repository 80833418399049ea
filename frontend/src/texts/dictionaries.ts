// The two built-in dictionaries, assembled from one module per namespace and language
// (`en/<namespace>.ts`, `tr/<namespace>.ts`); a module's default export maps the names after the
// namespace's dot to their texts.
export type Language = "en" | "tr";
export type Dictionary = Readonly<Record<string, string>>;
export type NamespaceTexts = Readonly<Record<string, string>>;

type NamespaceModules = Record<string, { default: NamespaceTexts }>;

function flatten(modules: NamespaceModules): Dictionary {
  const dictionary: Record<string, string> = {};
  for (const [path, module] of Object.entries(modules)) {
    const namespace = path.slice(path.lastIndexOf("/") + 1, -".ts".length);
    for (const [name, text] of Object.entries(module.default)) dictionary[`${namespace}.${name}`] = text;
  }
  return dictionary;
}

export const DICTIONARIES: Readonly<Record<Language, Dictionary>> = {
  en: flatten(import.meta.glob<{ default: NamespaceTexts }>("./en/*.ts", { eager: true })),
  tr: flatten(import.meta.glob<{ default: NamespaceTexts }>("./tr/*.ts", { eager: true })),
};
