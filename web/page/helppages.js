// The four help pages of the desktop, each in a window of its own beside the
// calculator, placed again beside it whenever its menu item is chosen.

import { openToolWindow } from './toolwindow.js';

const Pages = {
  odigies: 'ΟΔΗΓΙΕΣ',
  // The fifth letter of this caption is the Latin capital E, as on the desktop.
  ranta: 'ΡΑΝΤEΣ',
  genika: 'ΓΕΝΙΚΑ',
  ergaleia: 'ΕΡΓΑΛΕΙΑ',
};

export function showHelpPage(name, beside) {
  const { dialog, body, created } = openToolWindow(`frm${name}`, Pages[name], beside);
  if (created) {
    dialog.classList.add('help-page', name);
    fillPage(body, name);
  }
  dialog.querySelector('.help-close').focus({ preventScroll: true });
  return dialog;
}

// The pages are the program's own files, read as documents that run
// nothing: only their body's elements are taken over. The page's policy
// allows no inline styles, so they go before the text is parsed; the one
// that matters, the bar over the term of an annuity, becomes a class.
async function fillPage(body, name) {
  try {
    const response = await fetch(`help/${name}.html`);
    const text = (await response.text()).replace(/\sstyle="([^"]*)"/g,
      (_, css) => /text-decoration\s*:\s*overline/.test(css) ? ' class="overline"' : '');
    const parsed = new DOMParser().parseFromString(text, 'text/html');
    body.replaceChildren(...[...parsed.body.childNodes].map(node => document.importNode(node, true)));
  } catch {
    body.textContent = '';
  }
}
