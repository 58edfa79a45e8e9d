// The decimal and grouping marks of the browser's language, as the desktop
// takes them from the system's regional settings: Greek (comma and full
// stop) for el, the full stop and comma for English, and so on.

export function regionalMarks(languages = navigator.languages?.length ? navigator.languages : [navigator.language]) {
  const parts = numberParts(languages.find(Boolean) ?? 'el');
  const decimal = parts.find(p => p.type === 'decimal')?.value ?? '.';
  const grouping = parts.find(p => p.type === 'group')?.value ?? '';
  return {
    decimal: decimal.length === 1 ? decimal : '.',
    // A language without a single grouping mark leaves none to skip.
    grouping: grouping.length === 1 ? grouping : '\0',
  };
}

function numberParts(language) {
  try {
    return new Intl.NumberFormat(language, { useGrouping: true }).formatToParts(12345.5);
  } catch {
    return new Intl.NumberFormat('el').formatToParts(12345.5);
  }
}
