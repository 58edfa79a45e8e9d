// A window of the page's own beside the calculator, as the desktop opens its
// tool windows: not modal, at most one of each, closed by its button or
// Escape, and closed with the others at the end.

const open = new Map();

export function openToolWindow(id, caption, beside) {
  let dialog = open.get(id);
  const created = !dialog;
  if (created) {
    dialog = document.getElementById('tool-window').content.firstElementChild.cloneNode(true);
    dialog.id = id;
    dialog.classList.add('tool-window');
    const title = dialog.querySelector('h2');
    title.textContent = caption;
    title.id = `${id}-caption`;
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.querySelector('.help-close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('keydown', event => {
      if (event.key === 'Escape')
        dialog.close();
    });
    dialog.addEventListener('close', () => {
      if (open.get(id) === dialog)
        open.delete(id);
      dialog.remove();
    });
    open.set(id, dialog);
    document.body.append(dialog);
    // Placed before it is shown as well: showing focuses its button, which
    // would scroll the page to wherever the window stood.
    placeBeside(dialog, beside);
    dialog.show();
  }
  placeBeside(dialog, beside);
  return { dialog, body: dialog.querySelector('.help-body'), created };
}

export function closeToolWindows() {
  for (const [id, dialog] of [...open]) {
    open.delete(id);
    dialog.close();
    dialog.remove();
  }
}

// Where there is no room beside the calculator, the window goes as far
// right as the screen allows, over it.
function placeBeside(dialog, beside) {
  const frame = beside.getBoundingClientRect();
  const width = dialog.offsetWidth || parseFloat(getComputedStyle(dialog).width) || 0;
  const room = document.documentElement.clientWidth - width - 8;
  dialog.style.left = `${Math.max(8, Math.min(frame.right + 12, room)) + window.scrollX}px`;
  dialog.style.top = `${Math.max(frame.top, 8) + window.scrollY}px`;
}
