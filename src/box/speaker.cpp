/*
 * Queues a square wave in 40 ms chunks, topping it up only when less than one chunk is waiting, so
 * under 80 ms plays on after the calls stop.
 */
#include "box/speaker.h"

#include <array>

namespace {

constexpr int SAMPLE_RATE = 48000;
constexpr int CHUNK_SAMPLES = SAMPLE_RATE / 25;
constexpr int8_t LOUDNESS = 20;

}  // namespace

void Speaker::sound(int hertz) {
    if (hertz == 0) return;
    if (!tried_) open();
    if (device_ == 0 || SDL_GetQueuedAudioSize(device_) >= CHUNK_SAMPLES) return;
    std::array<int8_t, CHUNK_SAMPLES> square_wave{};
    for (int i = 0; i < CHUNK_SAMPLES; ++i) {
        // Counts half periods: at 1000 Hz the sign flips every 24 samples.
        square_wave[i] = 2 * i * hertz / SAMPLE_RATE % 2 == 0 ? LOUDNESS : -LOUDNESS;
    }
    SDL_QueueAudio(device_, square_wave.data(), square_wave.size());
}

void Speaker::open() {
    // Set before the attempt, so a host without sound is tried only once.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec wanted{
        .freq = SAMPLE_RATE, .format = AUDIO_S8, .channels = 1, .samples = 1024};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}
