// The reads in flight per tag, with the accounts they hold, kept up to date as reads come and go: a
// read of everything puts thousands of reads under one tag, and the page asks for that tag's state
// at each of their changes, which must not mean a walk over all of them each time.

export interface TaggedRead {
  readonly tags: ReadonlySet<string>;
  readonly accounts: readonly string[];
}

interface TagRecord<R> {
  reads: Set<R>;
  /** Account to the number of this tag's reads that hold it. */
  accounts: Map<string, number>;
}

export class TaggedReads<R extends TaggedRead> {
  private readonly byTag = new Map<string, TagRecord<R>>();

  add(read: R): void {
    for (const tag of read.tags) {
      let record = this.byTag.get(tag);
      if (record === undefined) {
        record = { reads: new Set(), accounts: new Map() };
        this.byTag.set(tag, record);
      }
      record.reads.add(read);
      for (const account of read.accounts) record.accounts.set(account, (record.accounts.get(account) ?? 0) + 1);
    }
  }

  delete(read: R): void {
    for (const tag of read.tags) {
      const record = this.byTag.get(tag);
      if (record === undefined || !record.reads.delete(read)) continue;
      if (record.reads.size === 0) {
        this.byTag.delete(tag);
        continue;
      }
      for (const account of read.accounts) {
        const left = (record.accounts.get(account) ?? 0) - 1;
        if (left > 0) record.accounts.set(account, left);
        else record.accounts.delete(account);
      }
    }
  }

  reads(tag: string): ReadonlySet<R> {
    return this.byTag.get(tag)?.reads ?? new Set();
  }

  accounts(tag: string): Iterable<string> {
    return this.byTag.get(tag)?.accounts.keys() ?? [];
  }
}
