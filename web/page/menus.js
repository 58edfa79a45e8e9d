// The menu bar: a bar entry opens its menu under it; the arrow keys move
// along the bar and through a menu, Escape closes it, and choosing an item
// closes the menu before the item's command runs.

export function setUpMenuBar(bar, commands) {
  const entries = [...bar.querySelectorAll('.menu > button')];
  const itemsOf = entry => entry.nextElementSibling?.matches('.menu-items') ? entry.nextElementSibling : null;
  const buttonsOf = menu => [...menu.querySelectorAll('button')];

  function closeAll() {
    for (const entry of entries) {
      const menu = itemsOf(entry);
      if (menu && !menu.hidden) {
        menu.hidden = true;
        entry.setAttribute('aria-expanded', 'false');
      }
    }
  }

  function open(entry, focusFirst) {
    closeAll();
    const menu = itemsOf(entry);
    if (!menu)
      return;
    menu.hidden = false;
    entry.setAttribute('aria-expanded', 'true');
    if (focusFirst)
      buttonsOf(menu)[0].focus();
  }

  function step(list, from, by) {
    const at = list.indexOf(from);
    return list[(at + by + list.length) % list.length];
  }

  for (const entry of entries) {
    entry.addEventListener('click', () => {
      const menu = itemsOf(entry);
      if (!menu) {
        closeAll();
        commands[entry.id]?.();
        return;
      }
      if (menu.hidden)
        open(entry, false);
      else
        closeAll();
    });
    entry.addEventListener('keydown', event => {
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        const next = step(entries, entry, event.key === 'ArrowRight' ? 1 : -1);
        const wasOpen = itemsOf(entry) && !itemsOf(entry).hidden;
        closeAll();
        next.focus();
        if (wasOpen)
          open(next, true);
        event.preventDefault();
      } else if (event.key === 'ArrowDown' && itemsOf(entry)) {
        open(entry, true);
        event.preventDefault();
      } else if (event.key === 'Escape') {
        closeAll();
      }
    });
    const menu = itemsOf(entry);
    if (!menu)
      continue;
    for (const item of buttonsOf(menu)) {
      item.addEventListener('click', () => {
        closeAll();
        entry.focus();
        commands[item.id]?.();
      });
      item.addEventListener('keydown', event => {
        const items = buttonsOf(menu);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          step(items, item, event.key === 'ArrowDown' ? 1 : -1).focus();
        } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
          const next = step(entries, entry, event.key === 'ArrowRight' ? 1 : -1);
          next.focus();
          if (itemsOf(next))
            open(next, true);
          else
            closeAll();
        } else if (event.key === 'Escape') {
          closeAll();
          entry.focus();
        } else {
          return;
        }
        event.preventDefault();
      });
    }
  }

  // Alt pressed and let go alone, or F10, puts the keyboard on the menu
  // bar, as in the desktop's window; the arrow keys and Enter go on from
  // there.
  let altAlone = false;
  document.addEventListener('keydown', event => {
    altAlone = event.key === 'Alt' && !event.repeat;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
      event.preventDefault();
      entries[0].focus();
    }
  });
  document.addEventListener('keyup', event => {
    if (event.key === 'Alt' && altAlone && !document.querySelector('dialog:modal')) {
      event.preventDefault();
      if (bar.contains(document.activeElement)) {
        closeAll();
      } else {
        entries[0].focus();
      }
    }
    altAlone = false;
  });

  document.addEventListener('pointerdown', event => {
    if (!bar.contains(event.target))
      closeAll();
  });
  return { closeAll };
}
