// The art answers as the tab draws them: each store, icon, set, variant and language is a choice or a
// block keyed by what it names, so one the answer repeats thousands of times is drawn once.
import { describe, expect, it } from "vitest";
import { read_live_art, read_renders } from "../../../../src/app/tabs/art/art_data";

const repeated = <T>(...elements: T[]): T[] => Array.from({ length: 5_000 }, (_, n) => elements[n % elements.length] as T);

const tile = { index: 0, thumb: "t0.png" };
const set = (lang: string, size: string) => ({ store: "play", lang, size, label: size, tiles: [tile] });

describe("the art readers", () => {
  it("keep the first of each live store, icon and set", () => {
    const art = read_live_art({
      stores: repeated({ store: "play", ok: true }, { store: "apple", ok: false, error: "down" }),
      icons: repeated({ ...tile, store: "play" }),
      sets: repeated(set("en-US", "phone"), set("en-US", "tablet"), set("tr-TR", "phone")),
    });
    expect(art?.stores?.map((store) => store.store)).toEqual(["play", "apple"]);
    expect(art?.icons).toHaveLength(1);
    expect(art?.sets?.map((entry) => `${entry.lang}/${entry.size}`)).toEqual(["en-US/phone", "en-US/tablet", "tr-TR/phone"]);
  });

  it("keep the first of each render variant and of each language in it", () => {
    const row = { label: "Phone", size: "phone", store: "play", tiles: [{ name: "01", src: "en/01.png" }] };
    const renders = read_renders({
      variants: repeated({ id: "", langs: [{ lang: "en-US", rows: [row] }, { lang: "tr-TR", rows: [] }, { lang: "en-US", rows: [] }] }, { id: "dark", langs: [] }),
    });
    expect(renders?.variants?.map((variant) => variant.id)).toEqual(["", "dark"]);
    expect(renders?.variants?.[0]?.langs?.map((language) => language.lang)).toEqual(["en-US", "tr-TR"]);
    expect(renders?.variants?.[0]?.langs?.[0]?.rows?.[0]?.tiles).toHaveLength(1);
  });
});
