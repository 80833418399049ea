// The Turkish dictionary: a chunk of its own, loaded by pages that show Turkish.
import { flatten, type NamespaceTexts } from "./namespace_texts";

export const TURKISH = flatten(import.meta.glob<NamespaceTexts>("./tr/*.ts", { eager: true, import: "default" }));
