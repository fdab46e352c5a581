// The walkthrough reader and player without a browser: node --test web/walkthrough.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parse, play } from './walkthrough.mjs';

test('a line the browser cannot play is refused with its line and the reason', () => {
  const cases = [
    ['tapclip play_btn', /s line 1: 'tapclip' is not a walkthrough command/],
    ['tap 10', /s line 1: tap takes X Y/],
    ['wait 5\ntap 10 abc', /s line 2: 'abc' is not a number/],
    ['tap 10 2000', /'2000' is not in the range -530 to 1060/],
    ['drag 1 2 3 4', /drag takes X1 Y1 X2 Y2 \[X3 Y3 \.\.\.\] MS/],
    ['drag 1 2 3 4 5 6', /drag takes/],
    [`drag ${'1 2 '.repeat(101)}5`, /up to 100 points/],
    ['expect OpenArr[1][2] 1', /'OpenArr\[1\]\[2\]' is not a key/],
    ['wait -1', /'-1' is not in the range 0 to 86400000/],
    ['expect frame', /expect takes a key and a JSON value/],
    ['expect frame {4', /the value of frame is not JSON/],
    ['expect a.b 1', /'a.b' is not a key/],
  ];
  for (const [text, error] of cases) assert.throws(() => parse(`${text}\nexpect frame 4`, 's'), error, text);
  // Without a check at the end, nothing would show where the script got to.
  for (const text of ['wait 10', '# only a comment', 'expect frame 4\ntap 1 1'])
    assert.throws(() => parse(text, 's'), /s: the last step is not an expect line/, text);
});

// Plays `text` through a driver that writes down what the browser would be asked for.
const played = async (text, state = { frame: 4 }) => {
  const calls = [];
  const log = (what) => async (value) => { calls.push([what, value]); };
  await play(parse(text, 's'), { down: log('down'), move: log('move'), up: log('up'), advance: log('advance'),
                                 state: async () => state }, 's');
  return calls;
};

test('a drag moves once a frame along its path, each move after its slice of time', async () => {
  // 100 ms is three frames; along three legs, two frames land halfway through the middle one and at the end.
  const calls = await played('drag 0 0 30 0 100\n\ndrag 0 0 10 0 10 10 0 10 40  # a square\nexpect frame 4');
  const third = 100 / 3, half = 40 / 2;
  assert.deepEqual(calls, [
    ['down', [0, 0]],
    ['advance', third], ['move', [10, 0]], ['advance', third], ['move', [20, 0]], ['advance', third], ['move', [30, 0]],
    ['up', [30, 0]],
    ['down', [0, 0]],
    ['advance', half], ['move', [10, 5]], ['advance', half], ['move', [0, 10]],
    ['up', [0, 10]],
  ]);
});

test('an expect line compares one value of the state, keys in any order', async () => {
  const state = { frame: 11, OpenArr: ['', 'false', 'true'], held: { a: 1, b: [2] } };
  await played('tap 1 2\nwait 5\nexpect frame 11\nexpect OpenArr[2] "true"\nexpect held {"b":[2],"a":1}', state);
  await assert.rejects(played('expect frame 10', state), /s line 1: expected frame to be 10, it is 11/);
  await assert.rejects(played('expect OpenArr[7] "true"', state), /expected OpenArr\[7\] to be "true", it is undefined/);
});
