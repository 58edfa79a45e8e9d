// The graph of a table over the ages, drawn as SVG: the values against the
// ages, a gap where an age has no value, a lone point as a dot; the ages at
// round ticks, the values on a nice scale, numbers with the table's mark.

const Svg = 'http://www.w3.org/2000/svg';
const Width = 520;
const Height = 320;
const Margin = { left: 62, right: 14, top: 14, bottom: 42 };
const Longest = 40;

function element(name, attributes, text) {
  const node = document.createElementNS(Svg, name);
  for (const [key, value] of Object.entries(attributes))
    node.setAttribute(key, String(value));
  if (text !== undefined)
    node.textContent = text;
  return node;
}

// Ticks at round ages, about five to ten of them along the axis.
function ageTickInterval(span) {
  for (const interval of [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000]) {
    if (Math.floor(span / interval) <= 10)
      return interval;
  }
  return 10000;
}

// A range with round ends and a round step, about five steps.
function niceScale(low, high) {
  const span = high - low;
  const rough = span / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 2.5, 5, 10].map(f => f * power).find(s => s >= rough) ?? 10 * power;
  return { low: Math.floor(low / step) * step, high: Math.ceil(high / step) * step, step };
}

// The values of the rows, cut into runs where an age has no value.
export function runsOf(rows) {
  const runs = [];
  let inRun = false;
  for (const row of rows) {
    if (row.failed) {
      inRun = false;
      continue;
    }
    if (!inRun)
      runs.push([]);
    runs.at(-1).push([row.age, row.value]);
    inRun = true;
  }
  return runs;
}

export function drawAgeChart(svg, expression, rows, marks) {
  const runs = runsOf(rows);
  const values = runs.flat().map(([, value]) => value);
  let low = values.length ? Math.min(...values) : 0;
  let high = values.length ? Math.max(...values) : 1;
  if (high - low < 1e-12 * Math.max(1, Math.abs(high))) {
    // A flat line gets room above and below.
    const room = Math.max(1, Math.abs(high) * 0.1);
    low -= room;
    high += room;
  }
  const scale = niceScale(low, high);
  const first = rows.length ? rows[0].age : 0;
  const last = rows.length ? Math.max(rows.at(-1).age, first + 1) : 1;
  const plotWidth = Width - Margin.left - Margin.right;
  const plotHeight = Height - Margin.top - Margin.bottom;
  const x = age => Margin.left + (age - first) / (last - first) * plotWidth;
  const y = value => Margin.top + (scale.high - value) / (scale.high - scale.low) * plotHeight;
  const number = value => formatNumber(value, marks);

  const parts = [];
  parts.push(element('rect', { x: Margin.left, y: Margin.top, width: plotWidth, height: plotHeight, class: 'plot' }));
  const interval = ageTickInterval(last - first);
  for (let age = Math.ceil(first / interval) * interval; age <= last; age += interval) {
    parts.push(element('line', { x1: x(age), x2: x(age), y1: Margin.top, y2: Margin.top + plotHeight, class: 'grid' }));
    parts.push(element('text', { x: x(age), y: Margin.top + plotHeight + 14, class: 'age-tick' }, String(age)));
  }
  for (let i = 0, value = scale.low; value <= scale.high + scale.step / 2; ++i, value = scale.low + i * scale.step) {
    parts.push(element('line', { x1: Margin.left, x2: Margin.left + plotWidth, y1: y(value), y2: y(value), class: 'grid' }));
    parts.push(element('text', { x: Margin.left - 4, y: y(value) + 4, class: 'value-tick' }, number(value)));
  }
  parts.push(element('text', { x: Margin.left + plotWidth / 2, y: Height - 6, class: 'axis-title' }, 'x (ηλικία)'));
  const title = expression.length <= Longest ? expression : `${expression.slice(0, Longest - 1)}…`;
  parts.push(element('text', { x: 12, y: Margin.top + plotHeight / 2, class: 'axis-title',
                               transform: `rotate(-90 12 ${Margin.top + plotHeight / 2})` }, title));
  for (const run of runs) {
    if (run.length === 1) {
      const [age, value] = run[0];
      parts.push(element('circle', { cx: x(age), cy: y(value), r: 3, class: 'dot' }));
    } else {
      const points = run.map(([age, value]) => `${x(age).toFixed(2)},${y(value).toFixed(2)}`).join(' ');
      parts.push(element('polyline', { points, class: 'line' }));
    }
  }
  svg.setAttribute('viewBox', `0 0 ${Width} ${Height}`);
  svg.replaceChildren(...parts);
}

// Up to four significant digits, with the table's decimal mark.
function formatNumber(value, marks) {
  const text = Number(value.toPrecision(4)).toString();
  return marks.decimal === ',' ? text.replace('.', ',') : text;
}
