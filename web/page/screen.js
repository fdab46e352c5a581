// What the page does around the game's loop: waking it from its sleeps, holding it while the page
// is hidden or a phone is held upright, locking a phone to landscape where the browser lets it,
// and the card a quit game ends on.
const Screen = (() => {
  // Between frames the game may sleep (nothing moves, nothing is due): any input, a change of
  // size or visibility, or the time its next work falls due wakes it.
  const timer = { id: null, stopped: false };
  function wake() {
    if (timer.id === null || timer.stopped) return;
    clearTimeout(timer.id);
    timer.id = null;
    Module._lv_wake();
  }
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove',
                      'touchend', 'touchcancel', 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown',
                      'keyup', 'focus', 'blur', 'resize'])
    window.addEventListener(type, wake, { capture: true, passive: true });
  document.addEventListener('visibilitychange', wake, { capture: true });

  // A phone held upright would shrink the stage to a strip; a tall desktop window letterboxes.
  const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
  const card = (id, shown) => document.getElementById(id).classList.toggle('shown', shown);

  // The game is away while any reason holds: it saves and holds its clocks as on going to the
  // background, and goes on when the last reason ends.
  const away = new Set();
  let loop = null;
  function setAway(reason, on) {
    const was = away.size > 0;
    if (on) away.add(reason); else away.delete(reason);
    const now = away.size > 0;
    if (loop === null || was === now) return;
    if (now) Module._lv_page_hidden(loop); else Module._lv_page_shown(loop);
  }
  const follow = () => {
    setAway('hidden', document.visibilityState === 'hidden');
    setAway('upright', upright.matches);
    card('turn', upright.matches);
  };

  // Only an installed page or one in fullscreen may lock the orientation; elsewhere it is refused.
  function lockLandscape() {
    const installed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    if (!(installed || document.fullscreenElement) || !screen.orientation?.lock) return;
    screen.orientation.lock('landscape').catch((e) => console.info('The orientation stays free:', e.message));
  }

  upright.addEventListener('change', follow);
  document.addEventListener('visibilitychange', follow);
  document.addEventListener('fullscreenchange', lockLandscape);
  window.addEventListener('pagehide', () => { if (loop !== null) Module._lv_page_hidden(loop); });
  follow();
  lockLandscape();

  // A page cannot close itself: a quit game ends on a card, and a tap on it starts again.
  document.getElementById('ended').addEventListener('click', () => location.reload());

  // The back gesture closes the game's topmost thing: an entry of the page's own history stands
  // for the game and comes back after each close; with nothing to close, the page goes back.
  window.addEventListener('popstate', () => {
    if (loop === null) return;
    if (Module._lv_back(loop)) history.pushState({ larkvane: true }, '');
    else history.back();
    wake();
  });

  return {
    sleep(ms) {
      clearTimeout(timer.id);
      timer.id = setTimeout(wake, ms);
    },
    // More art is in place: the game tries again what it could not draw, and draws.
    artArrived() {
      if (loop === null) return;
      Module._lv_art_arrived(loop);
      wake();
    },
    started(running) {
      loop = running;
      history.pushState({ larkvane: true }, '');
      if (away.size > 0) Module._lv_page_hidden(loop);  // held upright or hidden while it loaded
    },
    ended() {
      timer.stopped = true;
      loop = null;
      card('ended', true);
    },
    // Stops the game for good: another tab plays it now.
    stop() {
      timer.stopped = true;
      loop = null;
      Module._lv_stop();
    },
  };
})();
