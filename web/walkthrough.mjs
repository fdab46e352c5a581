// Reads a walkthrough script (the headless runner's tap, drag, wait and expect lines) and plays it
// through a driver of touches and game time, so a browser can play what the runner plays.
const MAX_BYTES = 1 << 20, MAX_LINES = 20000;
// The ranges the runner takes: a finger may leave the stage by up to its size; up to a day of time.
const X = [-800, 1600], Y = [-530, 1060], MS = [0, 86_400_000];
const FRAME_MS = 1000 / 30;  // the runner's finger reports one move per frame
const MAX_PATH = 100;

const number = (word, [min, max], where) => {
  const v = Number(word);
  if (word === '' || !Number.isFinite(v)) throw new Error(`${where}: '${word}' is not a number`);
  if (v < min || v > max) throw new Error(`${where}: '${word}' is not in the range ${min} to ${max}`);
  return v;
};
const point = (words, i, where) => [number(words[i], X, where), number(words[i + 1], Y, where)];

const commands = {
  tap: (words, where) => {
    if (words.length !== 2) throw new Error(`${where}: tap takes X Y`);
    return { at: point(words, 0, where) };
  },
  drag: (words, where) => {
    if (words.length < 5 || words.length % 2 === 0 || words.length > 2 * MAX_PATH + 1)
      throw new Error(`${where}: drag takes X1 Y1 X2 Y2 [X3 Y3 ...] MS, up to ${MAX_PATH} points`);
    const points = [];
    for (let i = 0; i + 1 < words.length; i += 2) points.push(point(words, i, where));
    return { points, ms: number(words[words.length - 1], MS, where) };
  },
  wait: (words, where) => {
    if (words.length !== 1) throw new Error(`${where}: wait takes MS`);
    return { ms: number(words[0], MS, where) };
  },
  expect: (words, where) => {
    if (words.length < 2) throw new Error(`${where}: expect takes a key and a JSON value`);
    const [key, ...rest] = words;
    if (!/^[A-Za-z_][A-Za-z0-9_]*(\[\d{1,6}\])?$/.test(key)) throw new Error(`${where}: '${key}' is not a key such as frame or OpenArr[10]`);
    try {
      return { key, value: JSON.parse(rest.join(' ')) };
    } catch {
      throw new Error(`${where}: the value of ${key} is not JSON`);
    }
  },
};

// The steps of a script, each with its line; a line that is not one of these commands is refused.
export function parse(text, name) {
  if (text.length > MAX_BYTES) throw new Error(`${name}: longer than ${MAX_BYTES} bytes`);
  const lines = text.split('\n');
  if (lines.length > MAX_LINES) throw new Error(`${name}: more than ${MAX_LINES} lines`);
  const steps = [];
  lines.forEach((raw, i) => {
    const where = `${name} line ${i + 1}`;
    const words = raw.split('#')[0].trim().split(/[ \t]+/).filter((w) => w !== '');
    if (words.length === 0) return;
    const [command, ...args] = words;
    if (!Object.hasOwn(commands, command))
      throw new Error(`${where}: '${command}' is not a walkthrough command (tap, drag, wait, expect)`);
    steps.push({ command, line: i + 1, ...commands[command](args, where) });
  });
  // Without a check at its end a script would pass wherever it stopped.
  if (steps.length === 0 || steps[steps.length - 1].command !== 'expect')
    throw new Error(`${name}: the last step is not an expect line`);
  return steps;
}

// The finger's moves during a drag, as the runner makes them: one a frame, each after its slice of
// the time, at the place the finger has reached by then; every leg of the path takes an equal part.
export function dragMoves(points, ms) {
  const legs = points.length - 1;
  const at = (share) => {
    const place = share * legs, leg = Math.min(legs - 1, Math.floor(place)), t = place - leg;
    const [a, b] = [points[leg], points[leg + 1]];
    return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
  };
  const steps = Math.max(1, Math.ceil(ms / FRAME_MS));
  return Array.from({ length: steps }, (_, i) => ({ afterMs: ms / steps, at: at((i + 1) / steps) }));
}

// The value a key such as OpenArr[10] names in a state dump; undefined when it has none.
export function valueAt(state, key) {
  const [, name, index] = key.match(/^([^[]+)(?:\[(\d+)\])?$/);
  const value = Object.hasOwn(state, name) ? state[name] : undefined;
  if (index === undefined) return value;
  return Array.isArray(value) ? value[Number(index)] : undefined;
}

// JSON values compared as values: the order of an object's keys does not count.
const same = (a, b) => {
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return a === b;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((k) => Object.hasOwn(b, k) && same(a[k], b[k]));
};

// Plays the steps through `driver`: down(p), move(p), up(p) for the finger, advance(ms) for the
// game's time, state() for the dump. Throws at the first step the game does not follow.
export async function play(steps, driver, name) {
  for (const step of steps) {
    const where = `${name} line ${step.line}`;
    if (step.command === 'tap') {
      await driver.down(step.at);
      await driver.up(step.at);
    } else if (step.command === 'drag') {
      await driver.down(step.points[0]);
      for (const move of dragMoves(step.points, step.ms)) {
        await driver.advance(move.afterMs, where);
        await driver.move(move.at);
      }
      await driver.up(step.points[step.points.length - 1]);
    } else if (step.command === 'wait') {
      await driver.advance(step.ms, where);
    } else {
      const actual = valueAt(await driver.state(), step.key);
      if (!same(actual, step.value))
        throw new Error(`${where}: expected ${step.key} to be ${JSON.stringify(step.value)}, it is ${JSON.stringify(actual)}`);
    }
  }
}
