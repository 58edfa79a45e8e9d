// The page's own storage (IndexedDB): the log's records, in the order they
// were made, the history of calculations and the life tables loaded from
// files, so that they outlast a reload as the desktop's files do.

// What the desktop says when a record cannot be written to the file.
export const LogWriteFailure = 'Αδυναμία εγγραφής στο αρχείο katagrafi.txt';

const DatabaseName = 'dalvino';
const StoreName = 'katagrafi';
const HistoryStore = 'history';
const HistoryKey = 'entries';
const TableStore = 'tables';
const TablesKey = 'tables';

let database = null;

function openDatabase() {
  database ??= new Promise((resolve, reject) => {
    // Version 2 added the kept tables to the log and the history.
    const request = indexedDB.open(DatabaseName, 2);
    request.onupgradeneeded = () => {
      const stores = request.result.objectStoreNames;
      if (!stores.contains(StoreName))
        request.result.createObjectStore(StoreName, { autoIncrement: true });
      if (!stores.contains(HistoryStore))
        request.result.createObjectStore(HistoryStore);
      if (!stores.contains(TableStore))
        request.result.createObjectStore(TableStore);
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

// The loaded tables, [{ name, bytes }] oldest first, written whole after
// every load, as the desktop rewrites tables.json.
export async function saveTables(tables) {
  const transaction = (await openDatabase()).transaction(TableStore, 'readwrite');
  transaction.objectStore(TableStore).put(tables, TablesKey);
  await finished(transaction);
}

export async function loadTables() {
  const transaction = (await openDatabase()).transaction(TableStore, 'readonly');
  const request = transaction.objectStore(TableStore).get(TablesKey);
  await finished(transaction);
  return Array.isArray(request.result) ? request.result : [];
}
