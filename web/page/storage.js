// The page's own storage (IndexedDB): the log's records, in the order they
// were made, and the history of calculations, so that both outlast a reload
// as the desktop's files do.

// What the desktop says when a record cannot be written to the file.
export const LogWriteFailure = 'Αδυναμία εγγραφής στο αρχείο katagrafi.txt';

const DatabaseName = 'dalvino';
const StoreName = 'katagrafi';
const HistoryStore = 'history';
const HistoryKey = 'entries';

let database = null;

function openDatabase() {
  database ??= new Promise((resolve, reject) => {
    const request = indexedDB.open(DatabaseName, 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore(StoreName, { autoIncrement: true });
      request.result.createObjectStore(HistoryStore);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  return database;
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// The records of one calculation go in together or not at all.
export async function appendRecords(records) {
  if (!records.length)
    return;
  const transaction = (await openDatabase()).transaction(StoreName, 'readwrite');
  const store = transaction.objectStore(StoreName);
  for (const { label, text } of records)
    store.add({ label, text });
  await finished(transaction);
}

export async function allRecords() {
  const transaction = (await openDatabase()).transaction(StoreName, 'readonly');
  const request = transaction.objectStore(StoreName).getAll();
  await finished(transaction);
  return request.result;
}

// The history is written whole after every change, as the desktop rewrites
// its file.
export async function saveHistory(entries) {
  const transaction = (await openDatabase()).transaction(HistoryStore, 'readwrite');
  transaction.objectStore(HistoryStore).put(entries, HistoryKey);
  await finished(transaction);
}

export async function loadHistory() {
  const transaction = (await openDatabase()).transaction(HistoryStore, 'readonly');
  const request = transaction.objectStore(HistoryStore).get(HistoryKey);
  await finished(transaction);
  return Array.isArray(request.result) ? request.result : [];
}
