// The four help pages of the desktop, each in a window of its own beside the
// calculator: not modal, at most one of each, placed again beside the
// calculator whenever its menu item is chosen.

const Pages = {
  odigies: 'ΟΔΗΓΙΕΣ',
  // The fifth letter of this caption is the Latin capital E, as on the desktop.
  ranta: 'ΡΑΝΤEΣ',
  genika: 'ΓΕΝΙΚΑ',
  ergaleia: 'ΕΡΓΑΛΕΙΑ',
};

const open = new Map();

export function showHelpPage(name, beside) {
  let page = open.get(name);
  if (!page) {
    page = makePage(name);
    open.set(name, page);
    document.body.append(page);
    page.addEventListener('close', () => {
      if (open.get(name) === page)
        open.delete(name);
      page.remove();
    });
    page.show();
  }
  placeBeside(page, beside);
  page.querySelector('.help-close').focus();
  return page;
}

export function closeHelpPages() {
  for (const [name, page] of [...open]) {
    open.delete(name);
    page.close();
    page.remove();
  }
}

function makePage(name) {
  const page = document.getElementById('help-page').content.firstElementChild.cloneNode(true);
  page.id = `frm${name}`;
  page.classList.add(name);
  const caption = page.querySelector('h2');
  caption.textContent = Pages[name];
  caption.id = `frm${name}-caption`;
  page.setAttribute('aria-labelledby', caption.id);
  page.querySelector('.help-close').addEventListener('click', () => page.close());
  page.addEventListener('keydown', event => {
    if (event.key === 'Escape')
      page.close();
  });
  fillPage(page.querySelector('.help-body'), name);
  return page;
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

function placeBeside(page, beside) {
  const frame = beside.getBoundingClientRect();
  // Where there is no room beside the calculator, the page goes as far
  // right as the screen allows, over it.
  const width = page.offsetWidth;
  const room = document.documentElement.clientWidth - width - 8;
  page.style.left = `${Math.max(8, Math.min(frame.right + 12, room)) + window.scrollX}px`;
  page.style.top = `${Math.max(frame.top, 8) + window.scrollY}px`;
}
