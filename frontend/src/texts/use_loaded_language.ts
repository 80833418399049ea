import { useEffect, useRef, useState } from "preact/hooks";
import { dictionary_loaded, load_dictionary, type Language } from "./dictionaries";

/**
 * The language to draw in: the wanted one once its dictionary is loaded, the one drawn so far
 * until then (a page never switches to a language whose texts it cannot show yet).
 */
export function useLoadedLanguage(wanted: Language): Language {
  const shown = useRef(wanted);
  const [, set_loads] = useState(0);
  if (dictionary_loaded(wanted)) shown.current = wanted;
  useEffect(() => {
    if (dictionary_loaded(wanted)) return;
    let current = true;
    load_dictionary(wanted).then(
      () => current && set_loads((loads) => loads + 1),
      () => undefined, // stays in the language drawn so far
    );
    return () => {
      current = false;
    };
  }, [wanted]);
  return shown.current;
}
