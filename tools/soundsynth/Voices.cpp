/*
 * Synthesizes the samples of one recipe. render makes a silent mono buffer, fills it in the branch
 * for the voice, then scales the peak and fades the ends. bell, horn and swish add to the buffer
 * and stop at its end, so notes can overlap and stack into chords. Sums may go past 1 on the way
 * because normalize runs afterwards. The noise restarts from the same state on each render call,
 * so the result does not depend on what was rendered before.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundsynth {

namespace {

constexpr double kTau = 6.283185307179586;

// A fixed-seed noise source, so builds are reproducible.
struct Noise {
    uint32_t state = 0x9e3779b9u;
    float next() {
        // An xorshift step: a nonzero state never becomes zero, so the sequence cannot get stuck.
        // Dividing by 2^31 and subtracting 1 maps the 32-bit state to -1..1.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Equal temperament: 12 semitones double the pitch, so 440 with n = 12 gives 880 and with n = -12
// gives 220.
double semis(double hz, int n) { return hz * std::pow(2.0, n / 12.0); }

// Short fade in and out so no voice starts or ends with a click.
void edges(std::vector<float>& s) {
    // The fade lasts 2 ms, or a quarter of a very short sound so that the two fades never meet.
    // The first and last samples become exactly zero when there is a fade.
    const size_t fade = std::min<size_t>(s.size() / 4, kRate / 500);
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / fade;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// Adds a struck tone: three partials under a decay, the upper ones dying sooner so the tone
// mellows as it rings. The third sits at 3.01 times the pitch, slightly off the harmonic.
void bell(std::vector<float>& s, size_t start, double hz, double seconds, float gain) {
    // The inner min makes the remaining room zero when start lies past the end, where a plain
    // subtraction would wrap.
    const size_t n = std::min(s.size() - std::min(start, s.size()), static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        // The decay is relative to the length: the envelope reaches exp(-5), under 1 percent, at
        // the end whatever seconds is.
        const double t = static_cast<double>(i) / kRate, env = std::exp(-t * 5.0 / seconds);
        const double v = std::sin(kTau * hz * t) + 0.45 * std::sin(kTau * 2 * hz * t) * std::exp(-t * 8 / seconds) +
                         0.2 * std::sin(kTau * 3.01 * hz * t) * std::exp(-t * 12 / seconds);
        s[start + i] += static_cast<float>(gain * env * v);
    }
}

// A brass-like tone: a few odd and even partials under a soft attack.
void horn(std::vector<float>& s, size_t start, double hz, double seconds, float gain) {
    const size_t n = std::min(s.size() - std::min(start, s.size()), static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Three factors: a 20 ms linear attack, a slow decay, and a 50 ms linear release that
        // reaches zero at seconds.
        const double env = std::min(1.0, t / 0.02) * std::exp(-t * 1.5 / seconds) * std::min(1.0, (seconds - t) / 0.05);
        double v = 0;
        // The weights fall quickly: partial 1 has 1 / 1.0, partial 2 has 1 / 3.1 and partial 5 has
        // 1 / 17.8.
        for (int k = 1; k <= 5; ++k) v += std::sin(kTau * hz * k * t) / (k * k * 0.7 + 0.3);
        s[start + i] += static_cast<float>(gain * env * v);
    }
}

// Noise through a one-pole low-pass whose corner sweeps from f0 to f1, under a hump envelope.
void swish(std::vector<float>& s, size_t start, size_t n, double f0, double f1, float gain, Noise& noise) {
    float lp = 0;
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double x = static_cast<double>(i) / n;
        // The coefficient is recomputed per sample because the corner f moves. A higher corner
        // brings a closer to 1, so lp follows the noise more closely and sounds brighter.
        const double f = f0 + (f1 - f0) * x, a = 1 - std::exp(-kTau * f / kRate);
        const float w = noise.next();
        lp += static_cast<float>(a) * (w - lp);
        s[start + i] += static_cast<float>(gain * std::sin(M_PI * x) * std::sin(M_PI * x)) * lp;
    }
}

std::vector<int> notesOr(const Recipe& r, std::vector<int> fallback) { return r.notes.empty() ? fallback : r.notes; }

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    // A silent buffer has no peak to divide by and stays silent.
    if (m > 0)
        for (float& v : s) v *= peak / m;
}

void loop(std::vector<float>& s, const Recipe& r) {
    // Chords of the given roots, one a bar: a bass, a soft pad and a plucked arpeggio.
    const auto roots = notesOr(r, {0, 9, 5, 7});
    // Integer division can leave a few samples after the last bar. An 8 s loop of four roots has 2
    // s bars and steps of 0.25 s.
    const size_t bar = s.size() / roots.size(), step = bar / 8;
    for (size_t c = 0; c < roots.size(); ++c) {
        const int root = roots[c];
        // Roots 9 and 4 semitones above the key get a minor third, the others a major one. Adding
        // 12 handles negative remainders: -3 becomes 9, so it is minor too.
        const bool minor = (root % 12 + 12) % 12 == 9 || (root % 12 + 12) % 12 == 4;
        const int chord[3] = {root, root + (minor ? 3 : 4), root + 7};
        const size_t at = c * bar;
        // The bass strikes twice a bar, an octave below the recipe's pitch; the pad lies an octave
        // above it and the arpeggio two.
        for (int k = 0; k < 2; ++k) horn(s, at + k * bar / 2, semis(r.hz / 2, root), bar / 2.0 / kRate, 0.35f);
        for (int n : chord) bell(s, at, semis(r.hz * 2, n), bar * 1.0 / kRate, 0.08f);
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        // The pattern indexes the chord, so root 0 plays 0 4 7 4 0 7 4 7. Plucks last 0.35 s
        // regardless of the step and may ring into the next one.
        for (int k = 0; k < 8; ++k) bell(s, at + k * step, semis(r.hz * 4, chord[pattern[k]]), 0.35, 0.12f);
    }
}

}  // namespace

std::vector<float> render(const Recipe& r) {
    // The cast widens ms before multiplying; 60000 ms times a rate above 35791 would overflow a
    // 32-bit int.
    std::vector<float> s(static_cast<size_t>(r.ms) * kRate / 1000, 0.0f);
    Noise noise;
    const double len = r.ms / 1000.0;
    const std::string& v = r.voice;
    if (v == "click") {
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            s[i] = static_cast<float>(std::exp(-t * 90) * (std::sin(kTau * r.hz * t) + 0.3 * noise.next()));
        }
    } else if (v == "tick") {
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            s[i] = static_cast<float>(std::exp(-t * 140) * std::sin(kTau * r.hz * t) + 0.2 * std::exp(-t * 400) * noise.next());
        }
    } else if (v == "flip") {
        swish(s, 0, s.size(), r.hz * 0.4, r.hz * 2.5, 1.0f, noise);
        // A low tap, two octaves under the pitch, starts halfway and lasts a third of the sound;
        // 1/2 + 1/3 stays inside the buffer.
        for (size_t i = 0; i < s.size() / 3; ++i) {
            const double t = static_cast<double>(i) / kRate;
            s[s.size() / 2 + i] += static_cast<float>(0.5 * std::exp(-t * 120) * std::sin(kTau * r.hz * 0.25 * t));
        }
    } else if (v == "shuffle") {
        const size_t one = kRate * 0.07;
        // Each 70 ms swish starts 49 ms after the last, so neighbours overlap by 30 percent. They
        // share one noise source and therefore differ.
        for (size_t at = 0; at + one < s.size(); at += one * 7 / 10) swish(s, at, one, r.hz * 0.5, r.hz * 3, 0.8f, noise);
    } else if (v == "whoosh") {
        swish(s, 0, s.size(), r.hz * 0.3, r.hz * 3, 1.0f, noise);
    } else if (v == "chime") {
        const auto notes = notesOr(r, {0});
        // Three notes start at 0, 1/4 and 1/2 of the sound, and each rings to the end. The spare
        // share leaves the last note time to sound.
        const size_t gap = notes.size() > 1 ? s.size() / (notes.size() + 1) : 0;
        for (size_t k = 0; k < notes.size(); ++k) bell(s, k * gap, semis(r.hz, notes[k]), len - k * gap / double(kRate), 0.6f);
    } else if (v == "coin") {
        bell(s, 0, r.hz, 0.08, 0.6f);
        // The second strike is about a fourth higher and enters 10 ms before the first one ends.
        bell(s, kRate * 0.07, r.hz * 1.335, len - 0.07, 0.7f);
    } else if (v == "fanfare") {
        const auto notes = notesOr(r, {0, 4, 7, 12});
        // Two extra beats go to the final chord: with four notes the beat is len / 6, three single
        // notes take a beat each and the chord holds for three.
        const double beat = len / (notes.size() + 2);
        for (size_t k = 0; k + 1 < notes.size(); ++k) horn(s, k * beat * kRate, semis(r.hz, notes[k]), beat * 1.1, 0.5f);
        const size_t last = (notes.size() - 1) * beat * kRate;
        for (int n : {0, 4, 7}) horn(s, last, semis(r.hz, notes.back() + (notes.back() < 0 ? n - 12 : n)), len - last / double(kRate), 0.3f);
    } else if (v == "pop") {
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate, f = r.hz * (1.0 + 2.0 * std::exp(-t * 30));
            // The pitch falls from 3 times hz towards hz, so phase is summed step by step;
            // sin(kTau * f * t) with a changing f would give the wrong pitch.
            phase += kTau * f / kRate;
            s[i] = static_cast<float>(std::exp(-t * 6 / len) * std::sin(phase));
        }
    } else if (v == "crunch") {
        float lp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The first draw is a gate that about one sample in five passes; the second gives the
            // grain its value. The low-pass then smears these sparse grains into crackle.
            const float grain = (noise.next() > 0.6f) ? noise.next() : 0.0f;
            lp += static_cast<float>(1 - std::exp(-kTau * r.hz / kRate)) * (grain - lp);
            s[i] = static_cast<float>(std::exp(-t * 4 / len)) * lp;
        }
    } else if (v == "boom") {
        double phase = 0;
        float lp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate, f = r.hz * (1.0 + std::exp(-t * 12));
            phase += kTau * f / kRate;
            lp += 0.08f * (noise.next() - lp);
            s[i] = static_cast<float>(std::exp(-t * 5 / len) * (std::sin(phase) + 1.5 * lp * std::exp(-t * 8)));
        }
    } else if (v == "loop") {
        loop(s, r);
    }
    // Scaling comes before the fades, which can only lower samples, so the peak stays at or under
    // 0.7 for music and 0.85 for effects, within the -1..1 the encoders take.
    normalize(s, v == "loop" ? 0.7f : 0.85f);
    edges(s);
    return s;
}

}  // namespace soundsynth
