import { useEffect, useState } from "preact/hooks";
import { hero_screenshots } from "./hero_screenshots";

const SHOWN = 4;

export function HeroScreenshots({ folder }: { folder: string }) {
  const [images, set_images] = useState<string[]>([]);
  useEffect(() => {
    let current = true;
    set_images([]);
    void hero_screenshots(folder, SHOWN).then((found) => {
      if (current) set_images(found);
    });
    return () => {
      current = false;
    };
  }, [folder]);
  if (images.length === 0) return null;
  return (
    <div class="hero-shots" aria-hidden="true">
      {images.map((source) => (
        <img key={source} class="hero-shot" src={source} alt="" draggable={false} />
      ))}
    </div>
  );
}
