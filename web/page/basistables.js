// The life tables the user has loaded from files, kept in the page's storage
// across visits as the desktop keeps them in tables.json: each by its name
// and the bytes of its file, read again by the core's rules at every visit,
// so that a table kept is never one the rules would refuse.

import { loadTables, saveTables } from './storage.js';

// As many as the desktop keeps; loading one more drops the oldest.
export const MostTables = 50;
// The desktop reads a table file of at most 64 KiB.
export const MostTableFileBytes = 64 * 1024;

// The name the desktop gives a table: its file's name without the last
// suffix, or the whole name when nothing is left.
export function tableNameOfFile(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 ? fileName.slice(0, dot) : fileName;
}

export class TableList {
  #tables = [];
  #loaded = null;

  // core.readTable(name, bytes) gives { refusal } for a file it refuses.
  constructor(core) {
    this.core = core;
  }

  // Read once, when first wanted; a storage that cannot be read gives none.
  load() {
    this.#loaded ??= loadTables().then(kept => {
      this.#tables = kept.filter(({ name, bytes }) =>
        typeof name === 'string' && name && bytes instanceof Uint8Array
        && bytes.length <= MostTableFileBytes && !this.core.readTable(name, bytes).refusal)
        .slice(-MostTables);
    }, () => undefined);
    return this.#loaded;
  }

  get tables() { return this.#tables; }

  find(name) {
    return this.#tables.find(table => table.name === name) ?? null;
  }

  // Adds the file's table, replacing a kept one of the same name. Gives
  // { refusal } when the file is refused, { name, saveProblem } when the
  // table is read, saveProblem saying why it is not kept past this visit.
  async addFile(file) {
    await this.load();
    if (file.size > MostTableFileBytes)
      return { refusal: `Το αρχείο '${file.name}' δεν διαβάζεται: γίνεται δεκτό μόνο κανονικό αρχείο έως 64 KiB.` };
    const name = tableNameOfFile(file.name);
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      return { refusal: `Το αρχείο '${file.name}' δεν διαβάζεται.` };
    }
    const { refusal } = this.core.readTable(name, bytes);
    if (refusal)
      return { refusal };
    this.#tables = this.#tables.filter(table => table.name !== name);
    this.#tables.push({ name, bytes });
    this.#tables.splice(0, Math.max(0, this.#tables.length - MostTables));
    try {
      await saveTables(this.#tables);
      return { name };
    } catch {
      return { name, saveProblem: `Ο πίνακας '${name}' ισχύει σε αυτή την επίσκεψη, αλλά δεν φυλάχτηκε στη μνήμη του φυλλομετρητή.` };
    }
  }
}
