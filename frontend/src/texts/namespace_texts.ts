// What a language file is and how a language's files make one dictionary. Kept apart from the
// dictionaries themselves so that the language files and the Turkish chunk never import the module
// that loads them.
export type Language = "en" | "tr";
export type Dictionary = Readonly<Record<string, string>>;
export type NamespaceTexts = Readonly<Record<string, string>>;

type NamespaceModules = Record<string, NamespaceTexts>;

/** One dictionary from the modules of a language's folder, keyed by their paths. */
export function flatten(modules: NamespaceModules): Record<string, string> {
  const dictionary: Record<string, string> = {};
  for (const [path, texts] of Object.entries(modules)) {
    const namespace = path.slice(path.lastIndexOf("/") + 1, -".ts".length);
    for (const [name, text] of Object.entries(texts)) dictionary[`${namespace}.${name}`] = text;
  }
  return dictionary;
}
