// Images reach the page as data URLs read one by one from the tool. A page full of tiles would
// otherwise start dozens of reads at once, so each kind of image waits in its own queue, at most
// three reads running; every answer, a failure or an empty one too, is kept for the page's life.

/** A data URL, or null when the tool had no image for the key. */
export type ImageAnswer = string | null;
export type ImageLoad = () => Promise<ImageAnswer>;

export const RUNNING_LIMIT = 3;

interface Waiting {
  key: string;
  load: ImageLoad;
}

export class ImageQueue {
  private readonly answers = new Map<string, ImageAnswer>();
  private readonly pending = new Map<string, Promise<ImageAnswer>>();
  private readonly settle = new Map<string, (answer: ImageAnswer) => void>();
  private readonly waiting: Waiting[] = [];
  private running = 0;

  constructor(private readonly limit = RUNNING_LIMIT) {}

  /** The kept answer; undefined while the key was never answered. */
  cached(key: string): ImageAnswer | undefined {
    return this.answers.get(key);
  }

  /** The key's image: kept, already on its way, or read once a place among the running frees up. */
  request(key: string, load: ImageLoad): Promise<ImageAnswer> {
    if (this.answers.has(key)) return Promise.resolve(this.answers.get(key) ?? null);
    const known = this.pending.get(key);
    if (known) return known;
    const answer = new Promise<ImageAnswer>((resolve) => this.settle.set(key, resolve));
    this.pending.set(key, answer);
    this.waiting.push({ key, load });
    this.next();
    return answer;
  }

  private next(): void {
    while (this.running < this.limit && this.waiting.length > 0) {
      const { key, load } = this.waiting.shift() as Waiting;
      this.running += 1;
      void this.run(key, load);
    }
  }

  private async run(key: string, load: ImageLoad): Promise<void> {
    let answer: ImageAnswer = null;
    try {
      const url = await load();
      answer = typeof url === "string" && url !== "" ? url : null;
    } catch {
      // A failed read is not repeated: the tile says it has no preview until the page reloads.
    }
    this.answers.set(key, answer);
    this.pending.delete(key);
    this.settle.get(key)?.(answer);
    this.settle.delete(key);
    this.running -= 1;
    this.next();
  }
}

/** Live thumbnails, keyed by the app's target and the thumbnail address. */
export const live_thumbs = new ImageQueue();
/** Rendered images, keyed by folder, file and the scan stamp, so a new scan reads them afresh. */
export const render_images = new ImageQueue();

export const live_thumb_key = (target: string, thumb: string) => `${target}|${thumb}`;
export const render_image_key = (folder: string, file: string, generated: string | null | undefined) =>
  `${folder}|${file}|${generated ?? ""}`;
