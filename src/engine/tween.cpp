/*
 * Moves clip properties from where they stand to the values a TweenSpec names, as virtual time
 * passes. start() records the starting values and takes over clashing channels, then each update()
 * turns elapsed time into a fraction, bends it with applyEase() and writes the result through
 * apply(). Steps of sequences live in the same list_ as lone tweens and report their end through
 * stepEnded(), which may start the next group. Completions and sequence calls can start or kill
 * tweens, so no iterator into list_ may be kept across them.
 */
#include "engine/tween.hpp"

#include <algorithm>
#include <cmath>

namespace lv {

double applyEase(Ease e, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;  // exact ends, whatever the curve's rounding
    switch (e) {
        case Ease::Linear: return t;
        case Ease::Default: return 1 - (1 - t) * (1 - t);
        case Ease::SineIn: return 1 - std::cos(t * M_PI / 2);
        case Ease::BounceOut: {
            // Since d * d equals n, the four parabolas meet at height 1: at t = 1/d the first
            // gives n/d² = 1 and the second gives 0.25 + 0.75 = 1. Changing one constant alone
            // makes the curve jump.
            constexpr double n = 7.5625, d = 2.75;
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
            if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
            t -= 2.625 / d;
            return n * t * t + 0.984375;
        }
    }
    return t;
}

namespace {
Point lerp(Point a, Point b, double t) {
    if (t >= 1) return b;  // land exactly on the end point
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
Point quad(Point a, Point c, Point b, double t) { return lerp(lerp(a, c, t), lerp(c, b, t), t); }
}  // namespace

Point bezierPoint(Point start, const std::vector<Point>& through, double t) {
    if (through.empty()) return start;
    // Pieces: each takes two points (the first is passed through at its middle), a lone last point is a line.
    std::vector<std::pair<Point, std::optional<Point>>> pieces;  // (end, mid)
    for (std::size_t i = 0; i < through.size();) {
        if (i + 1 < through.size()) {
            pieces.push_back({through[i + 1], through[i]});
            i += 2;
        } else {
            pieces.push_back({through[i], std::nullopt});
            i += 1;
        }
    }
    // Every piece gets an equal share of t, whatever its length. Five points make three pieces, so
    // t = 0.5 gives scaled = 1.5, piece 1 at local 0.5, which is through[2]. At t = 1 scaled
    // equals the piece count, and the min() keeps k on the last piece with local = 1.
    t = std::clamp(t, 0.0, 1.0);
    double scaled = t * static_cast<double>(pieces.size());
    std::size_t k = std::min(pieces.size() - 1, static_cast<std::size_t>(scaled));
    double local = scaled - static_cast<double>(k);
    Point from = k == 0 ? start : pieces[k - 1].first;
    const auto& [end, mid] = pieces[k];
    if (!mid) return lerp(from, end, local);
    // Control point that makes the curve pass through `mid` at local t = 0.5.
    Point control{2 * mid->x - (from.x + end.x) / 2, 2 * mid->y - (from.y + end.y) / 2};
    // With from.x = 0, mid->x = 8 and end.x = 10 the control x is 11, and the curve's middle is (0
    // + 2 * 11 + 10) / 4 = 8.
    return quad(from, control, end, local);
}

TweenId Tweens::to(Clip& clip, double seconds, TweenSpec spec, double nowMs) {
    // Ids count up from 1, so 0 can stand for "no sequence".
    return start(clip, seconds, std::move(spec), nowMs, 0);
}

TweenId Tweens::start(Clip& clip, double seconds, TweenSpec spec, double nowMs, TweenId sequence) {
    Running r;
    r.id = nextId_++;
    r.target = clip.weak_from_this();
    r.start = nowMs;
    r.duration = std::max(0.0, seconds) * 1000.0;
    r.sequence = sequence;
    if (paused_.holds(&clip)) r.heldSince = nowMs;
    // A path claims both x and y, even when the spec names neither.
    if (spec.x || !spec.bezier.empty()) r.channels |= kX;
    if (spec.y || !spec.bezier.empty()) r.channels |= kY;
    if (spec.scaleX) r.channels |= kScaleX;
    if (spec.scaleY) r.channels |= kScaleY;
    if (spec.alpha) r.channels |= kAlpha;
    if (spec.rotation) r.channels |= kRotation;
    if (spec.glow) r.channels |= kGlow;
    r.x0 = clip.x(); r.y0 = clip.y();
    r.sx0 = clip.scaleX(); r.sy0 = clip.scaleY();
    r.a0 = clip.alpha(); r.r0 = clip.rotation();
    if (clip.glow()) {
        r.glow0 = *clip.glow();
    } else if (spec.glow) {
        // With no glow to start from, colour and strength begin at their target values, so just
        // alpha and blur grow from zero.
        r.glow0 = *spec.glow;
        r.glow0.alpha = 0;
        r.glow0.blurX = r.glow0.blurY = 0;
    }
    r.spec = std::move(spec);

    // The newest tween owns each property it names; one left with no property has ended.
    std::vector<TweenId> endedSteps;
    for (auto it = list_.begin(); it != list_.end();) {
        // A tween of x and y (channels 3) met by a new one of x (1) keeps y (2) and runs on. A
        // wait has no channels, so it never matches and can't be taken over. The new tween isn't
        // in list_ yet, so it can't match itself.
        bool takenOver = (it->channels & r.channels) && it->target.lock().get() == &clip;
        if (takenOver) it->channels &= ~r.channels;
        if (!takenOver || it->channels != 0) {
            ++it;
            continue;
        }
        if (it->sequence) endedSteps.push_back(it->sequence);
        it = list_.erase(it);
    }
    TweenId id = r.id;
    list_.push_back(std::move(r));
    // stepEnded() may start tweens or run calls that change list_, so it waits until the loop is
    // over and the new tween is stored. The onComplete of a tween taken over whole is not called.
    for (TweenId s : endedSteps) stepEnded(s, nowMs);
    return id;
}

void Tweens::killAll() {
    list_.clear();
    sequences_.clear();
}

void Tweens::killOf(const Clip& clip) {
    auto inside = [&clip](const std::weak_ptr<Clip>& w) {
        auto c = w.lock();
        return c && (c.get() == &clip || clip.isAncestorOf(c.get()));
    };
    list_.erase(std::remove_if(list_.begin(), list_.end(), [&](const Running& r) { return inside(r.target); }),
                list_.end());
    // One matching clip ends the whole sequence. Its running steps on clips outside `clip` stay in
    // list_ and play out; stepEnded() then finds no sequence and does nothing.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [&](const Sequence& s) { return std::any_of(s.clips.begin(), s.clips.end(), inside); }),
                     sequences_.end());
}

void Tweens::syncPaused(double now) {
    // update() measures progress from start, so a tween held from 1200 to 1500 goes on from where
    // it stood only if its start moves on by 300.
    for (Running& r : list_) holdOrRelease(paused_.holds(r.target.lock().get()), r.heldSince, r.start, now);
}

bool Tweens::active(TweenId id) const {
    // Tweens and sequences draw ids from the same counter, so an id matches at most one of the two
    // lists.
    return std::any_of(list_.begin(), list_.end(), [&](const Running& r) { return r.id == id; }) ||
           std::any_of(sequences_.begin(), sequences_.end(), [&](const Sequence& s) { return s.id == id; });
}

bool Tweens::running() const {
    return std::any_of(list_.begin(), list_.end(), [](const Running& r) { return !r.heldSince; });
}

std::optional<double> Tweens::nextEnd() const {
    std::optional<double> best;
    for (const Running& r : list_)
        if (!r.heldSince && (!best || r.start + r.duration < *best)) best = r.start + r.duration;
    return best;
}

namespace {
double mix(double a, double b, double t) { return t >= 1 ? b : a + (b - a) * t; }
unsigned mixColour(unsigned a, unsigned b, double t) {
    unsigned out = 0;
    // Each 8-bit part is mixed by itself, so nothing carries into its neighbour: 0x00 to 0xff at t
    // = 0.5 is 127.5, rounded to 0x80.
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= static_cast<unsigned>(std::lround(mix(ca, cb, t))) << shift;
    }
    return out;
}
}  // namespace

void Tweens::apply(Running& r, Clip& c, double e) {
    const TweenSpec& s = r.spec;
    // The optionals read below are set because start() sets a channel bit only for a value the
    // spec names or, for x and y, a path. Bits lost to a newer tween are skipped, leaving that
    // property to its new owner.
    if (!s.bezier.empty()) {
        Point p = bezierPoint({r.x0, r.y0}, s.bezier, e);
        if (r.channels & kX) c.setX(p.x);
        if (r.channels & kY) c.setY(p.y);
    } else {
        if (r.channels & kX) c.setX(mix(r.x0, *s.x, e));
        if (r.channels & kY) c.setY(mix(r.y0, *s.y, e));
    }
    if (r.channels & kScaleX) c.setScaleX(mix(r.sx0, *s.scaleX, e));
    if (r.channels & kScaleY) c.setScaleY(mix(r.sy0, *s.scaleY, e));
    if (r.channels & kAlpha) c.setAlpha(mix(r.a0, *s.alpha, e));
    if (r.channels & kRotation) c.setRotation(mix(r.r0, *s.rotation, e));
    if (r.channels & kGlow) {
        const Glow& g1 = *s.glow;
        Glow g;
        g.color = mixColour(r.glow0.color, g1.color, e);
        g.alpha = mix(r.glow0.alpha, g1.alpha, e);
        g.blurX = mix(r.glow0.blurX, g1.blurX, e);
        g.blurY = mix(r.glow0.blurY, g1.blurY, e);
        g.strength = mix(r.glow0.strength, g1.strength, e);
        g.inner = g1.inner;
        c.setGlow(g);
    }
}

void Tweens::update(double now) {
    // Working from a copy of the ids lets completions change list_ freely. A tween started during
    // this pass is not in the copy and gets its first apply() in the next update().
    std::vector<TweenId> order;
    order.reserve(list_.size());
    for (const Running& r : list_) order.push_back(r.id);
    for (TweenId id : order) {
        auto it = std::find_if(list_.begin(), list_.end(), [&](const Running& r) { return r.id == id; });
        if (it == list_.end() || it->heldSince) continue;  // killed, replaced, or paused
        TweenId sequence = it->sequence;
        auto target = it->target.lock();
        // A sequence's clips are gone once off the stage, as the owners of timers are.
        if (!target || (sequence && !target->onStage())) {
            list_.erase(it);
            if (sequence) dropSequence(sequence);  // nothing more of it runs
            continue;
        }
        // Ended by the same sum nextEnd() reports, or rounding could keep it running at its end time.
        bool done = now >= it->start + it->duration;
        // Testing `done` first keeps a tween of zero duration, finished at its start time, away
        // from the division.
        double t = done ? 1.0 : (now - it->start) / it->duration;
        apply(*it, *target, applyEase(it->spec.ease, done ? 1.0 : t));
        if (done) {
            // The callback is moved out and the tween erased before the call, because fn may
            // change list_ and invalidate `it`. It also runs before stepEnded(), so a step's
            // completion comes ahead of the next group, which starts at `now` rather than at the
            // step's exact end.
            std::function<void()> fn = std::move(it->spec.onComplete);
            list_.erase(it);
            if (fn) fn();
            if (sequence) stepEnded(sequence, now);
        }
    }
}

}  // namespace lv
