import { useFolderScreenshots } from "./use_folder_screenshots";

export function HeroScreenshots({ folder }: { folder: string }) {
  const images = useFolderScreenshots(folder);
  if (images.length === 0) return null;
  return (
    <div class="hero-shots" aria-hidden="true">
      {images.map((source) => (
        <img key={source} class="hero-shot" src={source} alt="" draggable={false} />
      ))}
    </div>
  );
}
