// The beeper's tones, written to the sound device on a thread of its own.
#include "desktop/beeper.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <numbers>
#include <vector>

namespace desktop {

namespace {

constexpr unsigned kRate = 22050;
constexpr int kMostQueued = 60;  // a runaway loop of beeps does not queue for minutes

// One beep: a tone with soft edges, then a gap of silence before the next.
std::vector<std::int16_t> toneSamples() {
  constexpr double kHz = 880.0, kToneMs = 110.0, kGapMs = 70.0, kEdgeMs = 6.0;
  const auto count = [](double ms) { return static_cast<std::size_t>(kRate * ms / 1000.0); };
  std::vector<std::int16_t> samples(count(kToneMs) + count(kGapMs), 0);
  const std::size_t tone = count(kToneMs), edge = count(kEdgeMs);
  for (std::size_t i = 0; i < tone; ++i) {
    double gain = 0.35;
    if (i < edge) gain *= static_cast<double>(i) / static_cast<double>(edge);
    if (tone - i < edge) gain *= static_cast<double>(tone - i) / static_cast<double>(edge);
    const double v = std::sin(2 * std::numbers::pi * kHz * static_cast<double>(i) / kRate) * gain;
    samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
  }
  return samples;
}

// The library's own complaints (no card, no configuration) are not the
// user's concern: a missing device only means a silent beep.
void quietErrors(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_t* openDevice() {
  snd_lib_error_set_handler(quietErrors);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  snd_pcm_nonblock(pcm, 0);
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 100000) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

}  // namespace

ToneBeeper::ToneBeeper() {
  worker_ = std::thread([this] { play(); });
}

ToneBeeper::~ToneBeeper() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void ToneBeeper::beep() {
  {
    std::lock_guard lock(mutex_);
    if (pending_ < kMostQueued) ++pending_;
  }
  wake_.notify_all();
}

int ToneBeeper::pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

// The sound device is written from this thread alone, so that a series of
// beeps never holds up the windows.
void ToneBeeper::play() {
  const std::vector<std::int16_t> samples = toneSamples();
  snd_pcm_t* pcm = nullptr;
  bool tried = false;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_ > 0; });
      if (stopping_) break;
    }
    if (!tried) {
      pcm = openDevice();
      tried = true;
    }
    if (pcm) {
      const std::int16_t* data = samples.data();
      auto left = static_cast<snd_pcm_sframes_t>(samples.size());
      while (left > 0) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, data, static_cast<snd_pcm_uframes_t>(left));
        if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) break;
        data += n;
        left -= n;
      }
    }
    std::lock_guard lock(mutex_);
    if (pending_ > 0) --pending_;
  }
  if (pcm) {
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
  }
}

}  // namespace desktop
