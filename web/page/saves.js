// The save folder is the browser's IndexedDB, shared by every tab of the page. One tab at a time
// plays and writes: the one holding the writer lock. A later tab asks before it takes the game
// over, and the tab it takes over from stops. Each copy to IndexedDB also bumps a generation
// number beside it, and a tab never writes over a generation newer than the one it read or wrote.
const Saves = (() => {
  const LOCK = 'larkvane-writer';
  const GENERATION = 'larkvane-save-generation';
  const TAKE_OVER = 'larkvane-take-over';  // set across a reload: the reloaded tab takes over at once
  const state = { writer: false, generation: 0, copying: false, again: false };
  const stored = () => {
    const value = Number(localStorage.getItem(GENERATION));
    return Number.isSafeInteger(value) && value > 0 ? value : 0;
  };
  const card = (id, shown) => document.getElementById(id).classList.toggle('shown', shown);

  // Holds the writer lock until the tab closes, or until another tab steals it.
  function hold(options) {
    return new Promise((granted) => {
      navigator.locks.request(LOCK, options, (lock) => {
        granted(lock !== null);
        return lock === null ? null : new Promise(() => {});
      }).catch(() => stopHere('another tab took the game over'));
    });
  }

  function stopHere(why) {
    if (!state.writer) return;
    console.warn(`Larkvane stops here: ${why}`);
    state.writer = false;
    if (Module.larkvaneLoop) Screen.stop();
    card('left', true);
  }

  function readBack(done) {
    FS.syncfs(true, (err) => {
      if (err) console.error('Reading the saves from IndexedDB failed:', err);
      state.generation = stored();
      done();
    });
  }

  // Copies the save folder to IndexedDB. One copy at a time; a save during a copy asks for one more.
  function copy() {
    if (!state.writer) return;
    if (stored() > state.generation) {
      console.warn(`The stored game (generation ${stored()}) is newer than this tab's (${state.generation}); not writing over it`);
      stopHere('a newer game was saved elsewhere');
      return;
    }
    if (state.copying) { state.again = true; return; }
    state.copying = true;
    FS.syncfs(false, (err) => {
      if (err) console.error('Saving to IndexedDB failed:', err);
      else localStorage.setItem(GENERATION, String(++state.generation));
      state.copying = false;
      if (state.again) { state.again = false; copy(); }
    });
  }

  // Before main: the writer lock (asking first when another tab has it), then the saves.
  function mount() {
    FS.mkdir('/saves');
    FS.mount(IDBFS, {}, '/saves');
    addRunDependency('saves');
    const start = () => { state.writer = true; readBack(() => removeRunDependency('saves')); };
    if (!navigator.locks) { start(); return; }  // an old browser: one tab is all it can check
    const takeOver = sessionStorage.getItem(TAKE_OVER) === '1';
    sessionStorage.removeItem(TAKE_OVER);
    hold(takeOver ? { steal: true } : { ifAvailable: true }).then((mine) => {
      if (mine) { start(); return; }
      card('elsewhere', true);
      document.querySelector('#elsewhere button').addEventListener('click', () => {
        card('elsewhere', false);
        hold({ steal: true }).then(start);
      }, { once: true });
    });
  }

  document.querySelector('#left button').addEventListener('click', () => {
    sessionStorage.setItem(TAKE_OVER, '1');
    location.reload();
  });

  return { mount, copy, isWriter: () => state.writer };
})();
