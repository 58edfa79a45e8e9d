// The log appended to a file the user chose, as the desktop appends to
// katagrafi.txt, where the browser lets a page write to a file (the File
// System Access API): each calculation's records at the file's end, in the
// bytes the desktop writes.

import { encodeLog, LogFileName } from './logfile.js';

export function canAppendToFile() {
  return typeof window.showSaveFilePicker === 'function';
}

// The file the user picks, or null when the choice was cancelled.
export async function chooseLogFile() {
  let handle;
  try {
    handle = await window.showSaveFilePicker({
      suggestedName: LogFileName,
      types: [{ description: 'Κείμενο', accept: { 'text/plain': ['.txt'] } }],
    });
  } catch (error) {
    if (error?.name === 'AbortError')
      return null;
    throw error;
  }
  return new LogFileAppender(handle);
}

export class LogFileAppender {
  #handle;
  // One write at a time, in the order of the calculations.
  #last = Promise.resolve();

  constructor(handle) {
    this.#handle = handle;
  }

  get name() { return this.#handle.name ?? LogFileName; }

  // What the desktop says when a record cannot be written, for this file.
  get failure() { return `Αδυναμία εγγραφής στο αρχείο ${this.name}`; }

  append(records) {
    const write = this.#last.then(() => this.#write(encodeLog(records)));
    this.#last = write.catch(() => undefined);
    return write;
  }

  async #write(bytes) {
    if (!bytes.length)
      return;
    const { size } = await this.#handle.getFile();
    const writable = await this.#handle.createWritable({ keepExistingData: true });
    try {
      await writable.seek(size);
      await writable.write(bytes);
      await writable.close();
    } catch (error) {
      // Nothing of a failed write reaches the file.
      await writable.abort?.().catch(() => undefined);
      throw error;
    }
  }
}
