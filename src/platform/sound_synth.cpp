#include "platform/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace lv {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Float stereo mix bus; converted to 16 bits once everything is summed.
struct Bus {
    explicit Bus(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::vector<float> left;
    std::vector<float> right;
    std::size_t frames() const { return left.size(); }
};

struct Pan {
    float left;
    float right;
};

std::size_t framesOf(double seconds, int rate = kSynthRate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

double gainOfDb(double db) { return std::pow(10.0, db / 20.0); }

double hzOfMidi(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double smoothstep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Equal-power panning, pan in [-1, 1], so moving a voice sideways keeps its loudness.
Pan panned(double pan) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kTwoPi / 8.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// Rises from 0 at the first frame and falls to 0 at the last, so a one-shot never clicks.
double edges(std::size_t i, std::size_t n, std::size_t attack, std::size_t release) {
    const double in = smoothstep(static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(attack, 1)));
    const double out =
        smoothstep(static_cast<double>(n - 1 - i) / static_cast<double>(std::max<std::size_t>(release, 1)));
    return in * out;
}

// Sine by recurrence: two multiply-adds a sample instead of a std::sin, which keeps the
// minute-long music cheap enough to build at every start-up.
class Sine {
public:
    Sine(double hz, int rate) : k_(2.0 * std::cos(kTwoPi * hz / rate)), prev_(-std::sin(kTwoPi * hz / rate)) {}
    double next() {
        const double out = cur_;
        const double following = k_ * cur_ - prev_;
        prev_ = cur_;
        cur_ = following;
        return out;
    }

private:
    double k_;
    double prev_;
    double cur_ = 0.0;
};

// A mono sound rendered once and laid down wherever the score uses it; the tune repeats
// few distinct notes, so this keeps start-up synthesis cheap.
using Tone = std::vector<float>;

// Adds tone to the bus as a ring: whatever runs past the end continues at the start,
// which is what makes a looped buffer seamless.
void addTone(Bus& bus, std::size_t start, const Tone& tone, double gain, Pan pan) {
    const auto left = static_cast<float>(gain * pan.left);
    const auto right = static_cast<float>(gain * pan.right);
    std::size_t at = start % bus.frames();
    std::size_t done = 0;
    while (done < tone.size()) {
        const std::size_t run = std::min(tone.size() - done, bus.frames() - at);
        float* l = bus.left.data() + at;
        float* r = bus.right.data() + at;
        const float* t = tone.data() + done;
        for (std::size_t k = 0; k < run; ++k) {
            l[k] += left * t[k];
            r[k] += right * t[k];
        }
        done += run;
        at = 0;
    }
}

// One overtone of a struck tone: frequency ratio, level and decay time constant.
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

// A mallet or bell stroke: each partial rings and dies on its own; the attack is a few
// milliseconds so the onset is soft, and each partial fades to exactly zero at its end.
Tone strike(double hz, std::span<const Partial> partials, double attackSeconds, double maxSeconds, int rate) {
    const std::size_t attack = framesOf(attackSeconds, rate);
    Tone tone(framesOf(maxSeconds, rate), 0.0f);
    for (const Partial& p : partials) {
        const std::size_t life = std::min(tone.size(), framesOf(5.0 * p.decaySeconds, rate));
        const std::size_t fade = life / 5;
        const double decay = std::exp(-1.0 / (p.decaySeconds * rate));
        Sine osc(hz * p.ratio, rate);
        double level = p.level;
        for (std::size_t i = 0; i < life; ++i) {
            double v = osc.next() * level;
            if (i < attack || i + fade >= life) v *= edges(i, life, attack, fade);
            tone[i] += static_cast<float>(v);
            level *= decay;
        }
    }
    return tone;
}

// Scales a mix so its loudest sample sits at peakDb, and rounds to 16 bits.
class Quantizer {
public:
    Quantizer(const Bus& bus, double peakDb) {
        float peak = 0.0f;
        for (std::size_t i = 0; i < bus.frames(); ++i)
            peak = std::max({peak, std::fabs(bus.left[i]), std::fabs(bus.right[i])});
        scale_ = peak > 0.0f ? static_cast<float>(gainOfDb(peakDb) * 32767.0 / peak) : 0.0f;
    }
    std::int16_t operator()(float v) const {
        v *= scale_;
        return static_cast<std::int16_t>(v + (v < 0.0f ? -0.5f : 0.5f));
    }

private:
    float scale_ = 0.0f;
};

StereoPcm toPcm(const Bus& bus, double peakDb) {
    const Quantizer quantize(bus, peakDb);
    StereoPcm pcm;
    pcm.samples.resize(bus.frames() * 2);
    for (std::size_t i = 0; i < bus.frames(); ++i) {
        pcm.samples[2 * i] = quantize(bus.left[i]);
        pcm.samples[2 * i + 1] = quantize(bus.right[i]);
    }
    return pcm;
}

// ---- Background tune: 16 bars at 72 bpm in F major over a four-chord cycle. ----


constexpr double kBpm = 72.0;
constexpr int kBeatsPerBar = 4;
constexpr int kChordBars = 4;  // the chord cycle; the pad layer is built once and repeated
constexpr int kSongBars = 16;

std::size_t beatFrames() { return framesOf(60.0 / kBpm, kSynthRate); }

struct Chord {
    std::array<int, 4> pad;  // close voicing, moves by steps from chord to chord
    int bass;
};

// Fmaj7, Am7, Bbmaj7, C(add9).
constexpr std::array<Chord, kChordBars> kChords{{
    {{53, 57, 60, 64}, 41},
    {{55, 57, 60, 64}, 45},
    {{53, 57, 58, 62}, 46},
    {{55, 60, 62, 64}, 48},
}};

struct Note {
    int bar;  // within its phrase
    double beat;
    int midi;
};

// Three bars heard three times; the phrase endings and the middle section vary it.
constexpr Note kTheme[] = {
    {0, 0.0, 76}, {0, 1.5, 74}, {0, 2.0, 72}, {0, 3.0, 69},
    {1, 0.0, 72}, {1, 1.0, 76}, {1, 2.0, 79},
    {2, 0.0, 77}, {2, 1.5, 76}, {2, 2.0, 74}, {2, 3.0, 72},
};
constexpr Note kAsk[] = {{0, 0.0, 74}, {0, 2.0, 67}};
constexpr Note kAnswer[] = {{0, 0.0, 76}, {0, 1.0, 74}, {0, 2.0, 72}};
constexpr Note kHome[] = {{0, 0.0, 72}, {0, 2.0, 74}};  // leads back into the first bar
constexpr Note kBridge[] = {
    {0, 0.0, 81}, {0, 1.0, 79}, {0, 1.5, 77}, {0, 2.0, 76},
    {1, 0.0, 79}, {1, 1.0, 76}, {1, 2.0, 72}, {1, 3.0, 76},
    {2, 0.0, 74}, {2, 1.0, 77}, {2, 2.0, 81}, {2, 3.5, 79},
    {3, 0.0, 79}, {3, 3.0, 74},
};

struct Section {
    std::span<const Note> notes;
    int firstBar;
};

constexpr std::array<Section, 7> kSong{{
    {kTheme, 0},   {kAsk, 3},  {kTheme, 4},   {kAnswer, 7},
    {kBridge, 8},  {kTheme, 12}, {kHome, 15},
}};

constexpr Partial kMallet[] = {{1.0, 1.0, 0.75}, {2.0, 0.12, 0.30}, {3.93, 0.07, 0.07}};
constexpr Partial kBassTone[] = {{1.0, 1.0, 1.6}, {2.0, 0.15, 0.5}};

// Strong beats a little louder, off-beats softer, as a player would.
double accent(double beat) {
    if (beat == 0.0) return 1.0;
    return beat == std::floor(beat) ? 0.85 : 0.7;
}

// A soft sustained chord tone: two slightly detuned sines for width and a quiet octave.
Tone padTone(double hz, std::size_t hold, std::size_t release) {
    const std::size_t attack = framesOf(0.8, kSynthRate);
    const std::size_t length = hold + release;
    const double detune = std::pow(2.0, 4.0 / 1200.0);
    Sine low(hz / detune, kSynthRate), high(hz * detune, kSynthRate), octave(hz * 2.0, kSynthRate);
    Tone tone(length);
    for (std::size_t i = 0; i < length; ++i) {
        double env = 1.0;
        if (i < attack) env = smoothstep(static_cast<double>(i) / static_cast<double>(attack));
        if (i >= hold) env *= smoothstep(static_cast<double>(length - i) / static_cast<double>(release));
        tone[i] = static_cast<float>(env * (low.next() + high.next() + 0.12 * octave.next()));
    }
    return tone;
}

// Renders each pitch once, however often the score plays it.
class ToneCache {
public:
    explicit ToneCache(std::function<Tone(int midi)> render) : render_(std::move(render)) {}
    const Tone& operator()(int midi) {
        auto it = tones_.find(midi);
        if (it == tones_.end()) it = tones_.emplace(midi, render_(midi)).first;
        return it->second;
    }

private:
    std::function<Tone(int)> render_;
    std::map<int, Tone> tones_;
};

// Pads and bass for one pass of the chord cycle, as a ring so it repeats without a seam.
Bus chordLayer() {
    const std::size_t bar = beatFrames() * kBeatsPerBar;
    Bus bus(bar * kChordBars);
    ToneCache pads([bar](int midi) { return padTone(hzOfMidi(midi), bar, framesOf(1.2, kSynthRate)); });
    constexpr std::array<double, 4> kSpread{-0.45, -0.15, 0.15, 0.45};
    for (int c = 0; c < kChordBars; ++c) {
        const std::size_t start = bar * static_cast<std::size_t>(c);
        for (std::size_t v = 0; v < kChords[c].pad.size(); ++v)
            addTone(bus, start, pads(kChords[c].pad[v]), 0.05, panned(kSpread[v]));
        const int root = kChords[c].bass;
        addTone(bus, start, strike(hzOfMidi(root), kBassTone, 0.02, 3.0, kSynthRate), 0.28, panned(0.0));
        addTone(bus, start + 2 * beatFrames(), strike(hzOfMidi(root + 7), kBassTone, 0.02, 2.0, kSynthRate), 0.16,
                panned(0.0));
    }
    return bus;
}

// Adds a dotted-eighth echo that bounces between the sides, giving the mallet some room.
// Works in place, walking backwards so every read still sees the dry signal; the end is
// kept aside because the first frames echo the last ones.
void addEcho(Bus& bus, std::size_t delay) {
    const std::size_t keep = 2 * delay;
    const std::vector<float> endLeft(bus.left.end() - static_cast<std::ptrdiff_t>(keep), bus.left.end());
    const std::vector<float> endRight(bus.right.end() - static_cast<std::ptrdiff_t>(keep), bus.right.end());
    auto dry = [&](const std::vector<float>& now, const std::vector<float>& end, std::size_t i, std::size_t back) {
        return i >= back ? now[i - back] : end[keep + i - back];
    };
    for (std::size_t i = bus.frames(); i-- > 0;) {
        bus.left[i] += 0.28f * dry(bus.right, endRight, i, delay) + 0.10f * dry(bus.left, endLeft, i, keep);
        bus.right[i] += 0.28f * dry(bus.left, endLeft, i, delay) + 0.10f * dry(bus.right, endRight, i, keep);
    }
}

Bus melodyLayer(std::size_t frames) {
    Bus bus(frames);
    const std::size_t bar = beatFrames() * kBeatsPerBar;
    ToneCache mallet([](int midi) { return strike(hzOfMidi(midi), kMallet, 0.005, 1.8, kSynthRate); });
    for (const Section& section : kSong) {
        for (const Note& n : section.notes) {
            const std::size_t start = bar * static_cast<std::size_t>(section.firstBar + n.bar) +
                                      static_cast<std::size_t>(std::lround(n.beat * static_cast<double>(beatFrames())));
            addTone(bus, start, mallet(n.midi), 0.5 * accent(n.beat), panned((n.midi - 74) / 20.0));
        }
    }
    addEcho(bus, beatFrames() * 3 / 4);
    return bus;
}

}  // namespace

StereoPcm synthButton() {
    const std::size_t n = framesOf(0.060);
    Bus bus(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        const double hz = 380.0 + 520.0 * std::exp(-t / 0.010);  // quick downward glide: a pop, not a beep
        phase += kTwoPi * hz / kSynthRate;
        const double v = (std::sin(phase) + 0.2 * std::sin(2.0 * phase)) * std::exp(-t / 0.018) *
                         edges(i, n, framesOf(0.0015), framesOf(0.012));
        bus.left[i] = bus.right[i] = static_cast<float>(v);
    }
    return toPcm(bus, -3.5);  // a tap must be heard clearly over the music
}

StereoPcm synthNumtext() {
    const std::size_t n = framesOf(0.050);
    Bus bus(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        const double v = (std::sin(kTwoPi * 1250.0 * t) + 0.3 * std::sin(kTwoPi * 2500.0 * t)) *
                         std::exp(-t / 0.012) * edges(i, n, framesOf(0.001), framesOf(0.010));
        bus.left[i] = bus.right[i] = static_cast<float>(v);
    }
    return toPcm(bus, -5.0);  // heard many times in a row, but still over the music
}

StereoPcm synthRattle() {
    // A latch knocking against its keeper, four times and softer each time: a lock that will not give.
    constexpr std::array<double, 4> kKnocks{0.0, 0.045, 0.092, 0.135};
    constexpr double kKnockSeconds = 0.045;
    const std::size_t n = framesOf(0.190);
    Bus bus(n);
    std::uint32_t seed = 0x2545f491u;  // fixed, so every run makes the same rattle
    for (std::size_t k = 0; k < kKnocks.size(); ++k) {
        const std::size_t start = framesOf(kKnocks[k]);
        const double level = 1.0 - 0.2 * static_cast<double>(k);
        double rough = 0.0;  // noise through a one-pole low-pass: wood and iron, not hiss
        for (std::size_t i = start; i < std::min(n, start + framesOf(kKnockSeconds)); ++i) {
            const double t = static_cast<double>(i - start) / kSynthRate;
            seed = seed * 1664525u + 1013904223u;
            const double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 23) - 1.0;
            rough += 0.3 * (noise - rough);
            const double body = std::sin(kTwoPi * 310.0 * t) + 0.5 * std::sin(kTwoPi * 760.0 * t);
            const double v = level * smoothstep(t / 0.001) * std::exp(-t / 0.011) * (0.9 * rough + 0.5 * body);
            bus.left[i] += static_cast<float>(v);
            bus.right[i] += static_cast<float>(v);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto fade = static_cast<float>(edges(i, n, framesOf(0.001), framesOf(0.012)));
        bus.left[i] *= fade;
        bus.right[i] *= fade;
    }
    return toPcm(bus, -3.5);  // a refusal must be heard over the music as clearly as a tap
}

StereoPcm synthObject() {
    constexpr Partial kBell[] = {{1.0, 1.0, 0.16}, {2.0, 0.22, 0.07}, {3.01, 0.08, 0.035}};
    const std::size_t second = framesOf(0.090);
    Bus notes(framesOf(0.300));
    addTone(notes, 0, strike(hzOfMidi(81), kBell, 0.002, 0.30, kSynthRate), 0.8, panned(-0.25));
    addTone(notes, second, strike(hzOfMidi(88), kBell, 0.002, 0.21, kSynthRate), 1.0, panned(0.25));  // up a fifth
    return toPcm(notes, -5.0);
}

StereoPcm synthBgSound() {
    const Bus chords = chordLayer();
    Bus mix = melodyLayer(chords.frames() * (kSongBars / kChordBars));
    for (std::size_t at = 0; at < mix.frames(); at += chords.frames()) {
        for (std::size_t i = 0; i < chords.frames(); ++i) {
            mix.left[at + i] += chords.left[i];
            mix.right[at + i] += chords.right[i];
        }
    }
    // Background, well under the effects: its melody shares the taps' pitch range, so it would hide
    // them if it were as loud.
    return toPcm(mix, -16.0);
}

double loudestRms(const StereoPcm& pcm, double windowSeconds) {
    const std::size_t window = std::max<std::size_t>(framesOf(windowSeconds), 2);
    double loudest = 0;
    for (std::size_t first = 0; first + window <= pcm.frames(); first += window / 2) {
        double sum = 0;
        for (std::size_t i = 2 * first; i < 2 * (first + window); ++i)
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(2 * window)));
    }
    return loudest;
}

std::span<const SoundRecipe> soundRecipes() {
    static constexpr SoundRecipe kRecipes[] = {
        {"Button", false, synthButton},
        {"object", false, synthObject},
        {"numtext", false, synthNumtext},
        {"rattle", false, synthRattle},
        {"bgSound", true, synthBgSound},
    };
    return kRecipes;
}

}  // namespace lv
