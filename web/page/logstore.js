// The log's records, kept in the page's own storage (IndexedDB) so that they
// outlast a reload as the desktop's file does, in the order they were made.

// What the desktop says when a record cannot be written to the file.
export const LogWriteFailure = 'Αδυναμία εγγραφής στο αρχείο katagrafi.txt';

const DatabaseName = 'dalvino';
const StoreName = 'katagrafi';

let database = null;

function openDatabase() {
  database ??= new Promise((resolve, reject) => {
    const request = indexedDB.open(DatabaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(StoreName, { autoIncrement: true });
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
