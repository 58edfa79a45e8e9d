// The modal message of a failed calculation, titled "dalvino" with an OK
// button, as on the desktop. The text is the user's expression quoted in
// the core's description, so it is only ever set as text.

const dialog = () => document.getElementById('message');

export function showMessage(text) {
  const box = dialog();
  const returnTo = document.activeElement;
  document.getElementById('message-text').textContent = text;
  box.addEventListener('close', () => returnTo?.focus?.(), { once: true });
  if (box.open)
    box.close();
  box.showModal();
  document.getElementById('message-ok').focus();
}

export function closeMessage() {
  if (dialog().open)
    dialog().close();
}

// Runs show once no message is open, so that one message never hides
// another the user has not read.
export function afterMessage(show) {
  if (dialog().open)
    dialog().addEventListener('close', () => show(), { once: true });
  else
    show();
}
