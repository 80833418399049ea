// Turns the icon set's SVG files that the pages name into one data module, "virtual:icon-set": per
// icon name, the path data of its regular, fill and bold drawing. Only the named files are read, so
// nothing else of the set reaches the bundles.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Plugin } from "vite";
import { ICON_GLYPHS } from "../src/ui/icon_glyphs.ts";

const ICON_SET_ID = "virtual:icon-set";
const RESOLVED_ID = `\0${ICON_SET_ID}`;

/** In the order the data module lists the drawings of an icon. */
export const ICON_WEIGHTS = ["regular", "fill", "bold"] as const;
export type IconSetWeight = (typeof ICON_WEIGHTS)[number];

/** Per icon name, the path data of each weight, in `ICON_WEIGHTS` order. */
export type IconSetData = Record<string, string[][]>;

export type SvgReader = (glyph: string, weight: IconSetWeight) => string;

const require = createRequire(import.meta.url);

/** The set's own file of a glyph: "x.svg" in regular, "x-fill.svg" and "x-bold.svg" in the others. */
export function read_set_svg(glyph: string, weight: IconSetWeight): string {
  const file = weight === "regular" ? glyph : `${glyph}-${weight}`;
  return readFileSync(require.resolve(`@phosphor-icons/core/assets/${weight}/${file}.svg`), "utf8");
}

const ELEMENT = /<(\/?)([A-Za-z][\w:-]*)([^>]*)>/g;
const PATH_DATA = /\sd="([^"]*)"/;

// The set draws every glyph as filled paths in the current colour; anything else in a file (a circle,
// a transform, an opacity) would be lost here, so it stops the build instead of drawing wrongly.
function path_data(svg: string, where: string): string[] {
  const paths: string[] = [];
  for (const [, closing, tag, attributes = ""] of svg.matchAll(ELEMENT)) {
    if (closing || tag === "svg") continue;
    const data = tag === "path" ? PATH_DATA.exec(attributes)?.[1] : undefined;
    if (data === undefined || attributes.replace(PATH_DATA, "").replace(/\s*\/$/, "").trim() !== "") {
      throw new Error(`${where}: only plain <path d="…"> elements can be drawn, found <${tag}${attributes}>`);
    }
    paths.push(data);
  }
  if (paths.length === 0) throw new Error(`${where}: no path to draw`);
  return paths;
}

export function read_icon_set(glyphs: Readonly<Record<string, string>>, read: SvgReader = read_set_svg): IconSetData {
  const data: IconSetData = {};
  for (const [name, glyph] of Object.entries(glyphs)) {
    data[name] = ICON_WEIGHTS.map((weight) => {
      const where = `icon "${name}" (${glyph}, ${weight})`;
      let svg: string;
      try {
        svg = read(glyph, weight);
      } catch (error) {
        throw new Error(`${where}: the icon set has no such file (${String(error)})`);
      }
      return path_data(svg, where);
    });
  }
  return data;
}

export function icon_set(): Plugin {
  return {
    name: "ferroquill:icon-set",
    resolveId: (id) => (id === ICON_SET_ID ? RESOLVED_ID : null),
    load(id) {
      if (id !== RESOLVED_ID) return null;
      return `export default ${JSON.stringify(read_icon_set(ICON_GLYPHS))};\n`;
    },
  };
}
