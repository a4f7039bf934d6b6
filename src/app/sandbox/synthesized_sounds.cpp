/*
 * Computes short mono clips from formulas. Each sound hands Render a function of time in seconds,
 * and Render calls it once per sample in rising order, then scales and fades the result. That
 * order matters: the noise sounds keep filter and phase state between calls.
 */
#include "app/sandbox/synthesized_sounds.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace sandbox {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Renders `seconds` of `sample(t)`, scaled so its peak is kPeak, with 5 ms
// fades at both ends against clicks.
std::shared_ptr<engine::AudioClip> Render(const char* name, double seconds, const std::function<float(float)>& sample) {
  // The fraction is dropped: 0.035 s gives 1543 samples, not 1543.5.
  const auto count = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> samples(count);
  float peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = sample(static_cast<float>(i) / kRate);
    peak = std::max(peak, std::abs(samples[i]));
  }
  const float fade = 0.005f * kRate;
  for (std::size_t i = 0; i < count; ++i) {
    // Counts the samples to the nearer end. The fade is 220.5 samples long, so the first and last
    // samples are zero and sample 110 plays at about half.
    const float edge = std::min(static_cast<float>(i), static_cast<float>(count - 1 - i));
    // A silent clip has a peak of 0 and is multiplied by 0 instead of divided by it. The fade can
    // only lower a sample, so none ends above kPeak.
    samples[i] *= (peak > 0 ? SynthesizedSounds::kPeak / peak : 0) * std::min(1.0f, edge / fade);
  }
  return engine::AudioClip::Create(name, samples, 1, kRate);
}

// A bell-like note: a partial an octave up, decaying faster.
float Bell(float hertz, float t, float decay) {
  // The partial carries the decay twice: with decay 7, after 0.1 s the main tone is at 0.50 and
  // the partial at about 0.07.
  return std::exp(-t * decay) *
         (std::sin(kTwoPi * hertz * t) + 0.3f * std::exp(-t * decay) * std::sin(2 * kTwoPi * hertz * t));
}

// White noise in [-1, 1], the same on every run.
class Noise {
 public:
  explicit Noise(unsigned seed) : generator_(seed) {}
  float operator()() { return white_(generator_); }

 private:
  std::mt19937 generator_;
  std::uniform_real_distribution<float> white_{-1, 1};
};

}  // namespace

std::shared_ptr<engine::AudioClip> SynthesizedSounds::Glug() {
  Noise noise(7);
  float low = 0;
  float phase = 0;
  return Render("Glug", 0.28, [&](float t) {
    low += 0.08f * (noise() - low);  // a gentle low-pass
    // The phase is summed step by step so that the pitch can fall without jumps, from 420 Hz to
    // 168 Hz at 0.28 s.
    phase += kTwoPi * (420 - 900 * t) / kRate;
    const float envelope = std::min(1.0f, t * 60) * std::exp(-t * 9);
    return envelope * (0.7f * std::sin(phase) + 1.6f * low);
  });
}

std::shared_ptr<engine::AudioClip> SynthesizedSounds::Chime(bool high) {
  const float first = high ? 1318.5f : 1046.5f;
  const float second = high ? 1975.5f : 1568.0f;
  return Render(high ? "ChimeHigh" : "Chime", 0.5, [=](float t) {
    const float a = Bell(first, t, 7);
    // The second note joins after 0.11 s on its own clock, so it starts from zero; a negative time
    // would make its decay grow.
    const float b = t < 0.11f ? 0 : Bell(second, t - 0.11f, 6);
    return a + b;
  });
}

std::shared_ptr<engine::AudioClip> SynthesizedSounds::Click(bool forward) {
  const float hertz = forward ? 2100.0f : 1700.0f;
  return Render(forward ? "ClickForward" : "ClickBack", 0.035,
                [=](float t) { return std::exp(-t * 140) * std::sin(kTwoPi * hertz * t); });
}

std::shared_ptr<engine::AudioClip> SynthesizedSounds::Tick(bool up) {
  const float hertz = up ? 880.0f : 660.0f;
  return Render(up ? "TickUp" : "TickDown", 0.06, [=](float t) { return Bell(hertz, t, 60); });
}

std::shared_ptr<engine::AudioClip> SynthesizedSounds::Swish() {
  Noise noise(11);
  float band = 0;
  float low = 0;
  return Render("Swish", 0.22, [&](float t) {
    // Noise through a low-pass whose cut-off rises, minus a slower one.
    const float cut = 0.05f + 0.4f * t;
    band += cut * (noise() - band);
    low += 0.02f * (band - low);
    // A half sine, silent at both ends and loudest at 0.11 s; its 0.22 has to match the length
    // given to Render.
    return std::sin(std::numbers::pi_v<float> * t / 0.22f) * (band - low);
  });
}

}  // namespace sandbox
