// Keeps a one-line box on one line as the desktop's boxes do: a line break
// pasted into it (CR, LF, CR LF, the line and paragraph separators) becomes
// one space, where a browser would drop it, so that a line copied with its
// break gives what it shows.

export function keepOnOneLine(container) {
  container.addEventListener('paste', event => {
    const box = event.target;
    if (!(box instanceof HTMLInputElement) || box.readOnly)
      return;
    const text = event.clipboardData?.getData('text/plain');
    if (!text || !/[\r\n\u2028\u2029]/.test(text))
      return;
    event.preventDefault();
    const oneLine = text.replace(/\r\n|[\r\n\u2028\u2029]/g, ' ');
    const room = box.maxLength >= 0 ? box.maxLength - box.value.length + (box.selectionEnd - box.selectionStart) : Infinity;
    box.setRangeText(oneLine.slice(0, Math.max(0, room)), box.selectionStart, box.selectionEnd, 'end');
    box.dispatchEvent(new Event('input', { bubbles: true }));
  });
}
