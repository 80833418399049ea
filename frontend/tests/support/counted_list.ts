// A list that counts how often it is looked at (every walk over it asks for its length), for tests
// of how much work a step does as the number of reads grows.

export interface Looks {
  count: number;
}

export function counted_list<T>(items: readonly T[], looks: Looks): readonly T[] {
  return new Proxy([...items], {
    get(target, property, receiver) {
      if (property === "length") looks.count += 1;
      return Reflect.get(target, property, receiver) as unknown;
    },
  });
}
