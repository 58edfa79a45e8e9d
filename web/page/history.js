// The calculations of the main window across visits: at most 1000, the
// oldest dropped first, and the walk through earlier expressions with Up
// and Down in the expression box.

import { loadHistory, saveHistory } from './storage.js';

export const HistoryCapacity = 1000;

export class History {
  #entries = [];
  #listeners = [];
  #loaded;

  constructor() {
    // Nothing about the storage ever stops a calculation: a history that
    // cannot be read starts empty.
    this.#loaded = loadHistory().then(entries => { this.#entries = entries.slice(-HistoryCapacity); },
                                      () => undefined).then(() => this.#changed());
  }

  get loaded() { return this.#loaded; }

  // Oldest first.
  get entries() { return this.#entries; }

  onChange(listener) { this.#listeners.push(listener); }

  async add(entry) {
    await this.#loaded;
    this.#entries.push(entry);
    if (this.#entries.length > HistoryCapacity)
      this.#entries.splice(0, this.#entries.length - HistoryCapacity);
    this.#changed();
    return this.#save();
  }

  async clear() {
    this.#entries = [];
    this.#changed();
    return this.#save();
  }

  #save() {
    return saveHistory(this.#entries).catch(() => undefined);
  }

  #changed() {
    for (const listener of this.#listeners)
      listener();
  }
}

// What the history keeps of one calculation: the rows that entered the
// constants (without the spaces around them), the result or the reason,
// and the basis ("3 %, PM 60/64") when it was not the default.
export function historyEntry(request, outcome, basis = '') {
  const constants = [];
  request.names.forEach((name, row) => {
    const trimmedName = trimSpaces(name);
    const trimmedValue = trimSpaces(request.values[row]);
    if (trimmedName && trimmedValue)
      constants.push([trimmedName, trimmedValue]);
  });
  const entry = {
    expression: request.expression,
    constants,
    result: outcome.resultText,
    failure: outcome.failed ? outcome.errorDescription : '',
  };
  if (basis)
    entry.basis = basis;
  return entry;
}

function trimSpaces(text) {
  return text.replace(/^ +| +$/g, '');
}

// Up brings the expressions of earlier calculations, newest first; Down goes
// back towards the newest and, past it, to the text that was being typed.
// The same expression calculated several times in a row is met once.
export function attachRecall(box, history) {
  let steps = 0;
  let typed = '';

  const distinct = () => history.entries.filter((entry, i, all) => i === 0 || entry.expression !== all[i - 1].expression)
    .map(entry => entry.expression);

  box.addEventListener('keydown', event => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
      return;
    const expressions = distinct();
    if (event.key === 'ArrowUp') {
      if (steps < expressions.length) {
        if (steps === 0)
          typed = box.value;
        ++steps;
        box.value = expressions[expressions.length - steps];
      }
    } else if (event.key === 'ArrowDown') {
      if (steps > 0) {
        --steps;
        box.value = steps === 0 ? typed : expressions[expressions.length - steps];
      }
    } else {
      return;
    }
    event.preventDefault();
  });

  // A new calculation ends the walk: the next Up starts from the newest.
  return { restart: () => { steps = 0; typed = ''; } };
}
