// One value that changes often, and whoever follows it: the followers are told of each change and
// ask for the value themselves, so they can leave it alone when the part they show stayed the same.
export class FollowedValue<T> {
  private readonly listeners = new Set<() => void>();

  constructor(private value: T) {}

  current(): T {
    return this.value;
  }

  set(value: T): void {
    this.value = value;
    for (const listener of [...this.listeners]) listener();
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }
}
