// The hue an app's hero is tinted with: its icon's, once the icon has been looked at, else its
// name's. Each icon is decoded once per page; the portfolio shows the same icons many times over.
import { useEffect, useState } from "preact/hooks";
import { name_hue } from "../lib/names";
import { image_hue } from "./image_hue";

// Few pixels are enough for an average colour and keep the decode cheap.
const SAMPLE_SIZE = 16;

const known = new Map<string, number | null>();
const pending = new Map<string, Promise<number | null>>();

async function decode_hue(source: string): Promise<number | null> {
  try {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = SAMPLE_SIZE;
    canvas.height = SAMPLE_SIZE;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    if (!context) return null;
    context.drawImage(image, 0, 0, SAMPLE_SIZE, SAMPLE_SIZE);
    return image_hue(context.getImageData(0, 0, SAMPLE_SIZE, SAMPLE_SIZE).data);
  } catch {
    // An image that will not decode or read back keeps the name's hue.
    return null;
  }
}

function icon_hue(source: string): Promise<number | null> {
  let hue = pending.get(source);
  if (!hue) {
    hue = decode_hue(source).then((value) => {
      known.set(source, value);
      return value;
    });
    pending.set(source, hue);
  }
  return hue;
}

export function useTintHue(name: string, icon: string | null | undefined): number {
  const fallback = name_hue(name);
  const [hue, set_hue] = useState<number | null>(icon ? (known.get(icon) ?? null) : null);
  useEffect(() => {
    if (!icon) {
      set_hue(null);
      return undefined;
    }
    let current = true;
    set_hue(known.get(icon) ?? null);
    void icon_hue(icon).then((value) => {
      if (current) set_hue(value);
    });
    return () => {
      current = false;
    };
  }, [icon]);
  return hue ?? fallback;
}
