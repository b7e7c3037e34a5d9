/*
 * Synthesises each sound as a list of samples between -1 and 1 at whatever rate the caller asks
 * for. A recipe describes its sound as a function of time and noise, and render calls that
 * function once per sample, in order. Small helpers shape the result: decay and attack give the
 * loudness curve and Rumble turns noise into low sound. gameSounds ties the names to the recipes
 * and hands the book functions taking a rate, not finished samples.
 */
#include "game/audio/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace game {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A repeatable white noise, so a sound is the same every run.
class Noise {
 public:
  float next() {
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The lowest 8 bits are
    // dropped because they repeat soonest; the 24 left fit a float exactly.
    state_ = state_ * 1664525u + 1013904223u;
    // Maps 0 to -1 and the largest value, 16777215, to just under 1.
    return float(state_ >> 8) / float(1u << 23) - 1;
  }

 private:
  uint32_t state_ = 12345;
};

// Fills `seconds` of sound from a function of (time, noise).
using Voice = std::function<float(float t, Noise& noise)>;

// Starts a fresh Noise on each call, so the same recipe and rate give the same samples. Voices may
// keep a phase or filter state between calls, which works only because samples are made one by one
// in rising time. The clamp lets recipes overshoot.
std::vector<float> render(int rate, float seconds, const Voice& voice) {
  std::vector<float> out(size_t(rate * seconds));
  Noise noise;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = std::clamp(voice(float(i) / rate, noise), -1.f, 1.f);
  return out;
}

// Falls to about 37% after 1 / rate seconds: at a rate of 28, that is roughly 0.036 s.
float decay(float t, float rate) {
  return std::exp(-t * rate);
}
// Rises over `attack` seconds, so no sound starts with a click.
float attack(float t, float attack) {
  return std::min(1.f, t / attack);
}

// A one-pole low-pass over noise, for rumbles and thumps.
struct Rumble {
  float state = 0;
  // Moves a fraction of the way to each new noise value. A smaller smoothing is both duller and
  // quieter, hence the gains of 2.5 or 3 in its users. It acts per sample, so the tone shifts with
  // the sample rate.
  float next(Noise& n, float smoothing) { return state += (n.next() - state) * smoothing; }
};

std::vector<float> gunshot(int rate, float length, float body) {
  Rumble low;
  return render(rate, length, [&](float t, Noise& n) {
    // The crack fades at a fixed pace while `body` sets how long the thump lasts: after 0.1 s the
    // crack is at 6%, a pistol's thump (14) at 25% and a shotgun's (7) at 50%.
    float crack = n.next() * decay(t, 28);
    float thump = low.next(n, 0.08f) * 3 * decay(t, body);
    return 0.9f * (crack + thump);
  });
}

std::vector<float> groan(int rate, float length, float pitch, float roughness) {
  Rumble rasp;
  float phase = 0;
  return render(rate, length, [&](float t, Noise& n) {
    // The pitch sags and wavers like a throat without breath.
    float f = pitch * (1 + 0.12f * std::sin(kTau * 3.3f * t)) * (1 - 0.25f * t / length);
    // The pitch changes all the time, so the phase is summed step by step; taking sin of f * t
    // instead would bend the pitch wrongly. The sag ends at 75%, so 95 Hz sinks to about 71.
    phase += kTau * f / rate;
    float tone = std::sin(phase) + 0.5f * std::sin(2 * phase + 0.3f) + 0.3f * std::sin(3 * phase);
    // Fades in over 0.15 s and out over the last 0.3 s. In a groan only 0.3 s long the two
    // overlap, and the envelope peaks at 0.5.
    float envelope = attack(t, 0.15f) * std::min(1.f, (length - t) / 0.3f);
    return 0.35f * envelope * (tone * (1 + roughness * rasp.next(n, 0.3f)));
  });
}

std::vector<float> chime(int rate) {
  return render(rate, 0.45f, [](float t, Noise&) {
    float f = t < 0.12f ? 880 : 1320;
    // Restarts the clock for the second note, so each gets its own attack and decay.
    float local = t < 0.12f ? t : t - 0.12f;
    return 0.4f * std::sin(kTau * f * t) * decay(local, 9) * attack(local, 0.004f);
  });
}

std::vector<float> click(int rate) {
  return render(rate, 0.04f, [](float t, Noise& n) {
    return 0.5f * (std::sin(kTau * 2200 * t) + 0.3f * n.next()) * decay(t, 120);
  });
}

// Two metallic clicks `gap` seconds apart: a magazine going in, a slide or a pump racked.
std::vector<float> clacks(int rate, float pitch, float gap) {
  return render(rate, gap + 0.2f, [=](float t, Noise& n) {
    // Silence fills the last 0.05 s before the second click: with a gap of 0.3, the first sounds
    // until 0.25 and the second from 0.3.
    float first = t < gap - 0.05f ? decay(t, 60) : 0;
    float second = t >= gap ? decay(t - gap, 50) : 0;
    return 0.5f * (first + second) * (std::sin(kTau * pitch * t) * 0.6f + n.next() * 0.4f);
  });
}

std::vector<float> bite(int rate) {
  Rumble wet;
  return render(rate, 0.35f, [&](float t, Noise& n) {
    // The 45 Hz wave swings the noise between 0.2 and 1 of its level, which breaks it into a
    // crackle.
    float crunch = n.next() * (0.6f + 0.4f * std::sin(kTau * 45 * t)) * decay(t, 10);
    return 0.7f * (crunch + 1.5f * wet.next(n, 0.05f) * decay(t, 6));
  });
}

std::vector<float> footstep(int rate) {
  Rumble low;
  return render(rate, 0.18f,
                [&](float t, Noise& n) { return 2.5f * low.next(n, 0.04f) * decay(t, 22); });
}

std::vector<float> introGrowl(int rate) {
  std::vector<float> growl = groan(rate, 2.4f, 70, 1.6f);
  Rumble low;
  std::vector<float> rumble = render(rate, 2.4f, [&](float t, Noise& n) {
    return 3 * low.next(n, 0.01f) * attack(t, 0.05f) * decay(t, 0.9f);
  });
  // Both lists have the same rate and length, so one index serves both. Each is within -1 to 1 but
  // their sum may not be, hence the second clamp.
  for (size_t i = 0; i < growl.size(); ++i) growl[i] = std::clamp(growl[i] + rumble[i], -1.f, 1.f);
  return growl;
}

std::vector<float> pistolShot(int rate) {
  return gunshot(rate, 0.35f, 14);
}
std::vector<float> shotgunShot(int rate) {
  return gunshot(rate, 0.6f, 7);
}
std::vector<float> pistolReload(int rate) {
  return clacks(rate, 3100, 0.3f);
}

// Two short low buzzes: "no".
std::vector<float> denied(int rate) {
  return render(rate, 0.3f, [](float t, Noise&) {
    // Time within the current buzz. Between 0.12 and 0.16 s it is negative, so t = 0.14 gives
    // -0.02 and silence; the second buzz runs from 0.16 to 0.28.
    float beat = t < 0.12f ? t : t - 0.16f;
    if (beat < 0 || beat > 0.12f) return 0.f;
    float square = std::sin(kTau * 140 * t) > 0 ? 1.f : -1.f;
    return 0.35f * square * attack(beat, 0.005f) * decay(beat, 18);
  });
}

}  // namespace

eng::SoundBook gameSounds() {
  // Plain function pointers, so a lambda added here must capture nothing. Two names may share one
  // recipe.
  const std::pair<const char*, std::vector<float> (*)(int)> recipes[] = {
      {"gunshot", pistolShot},
      {"pistol_shot", pistolShot},
      {"shotgun", shotgunShot},
      {"shotgun_shot", shotgunShot},
      {"reload", pistolReload},
      {"pistol_reload", pistolReload},
      {"shotgun_reload", [](int r) { return clacks(r, 1400, 0.22f); }},
      {"zombie_groan", [](int r) { return groan(r, 1.6f, 95, 1.2f); }},
      {"zombie_attack", [](int r) { return groan(r, 0.5f, 160, 2.0f); }},
      {"bite", bite},
      {"zombie_hit", bite},
      {"zombie_die", [](int r) { return groan(r, 1.3f, 120, 1.8f); }},
      {"hurt", [](int r) { return groan(r, 0.3f, 210, 0.6f); }},
      {"pickup", chime},
      {"click", click},
      {"denied", denied},
      {"intro_growl", introGrowl},
      {"footstep", footstep},
  };
  eng::SoundBook book;
  for (auto [name, recipe] : recipes) book.add(name, recipe);
  return book;
}

}  // namespace game
