/*
 * Opens an SDL output device whose callback pulls mixed sound from mixer_ on SDL's audio thread.
 * Start, Stop and SetVolume come from outside that thread and change the same mixer, so each holds
 * the device lock, which keeps the callback from running meanwhile.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

// ALSA prints its own lines on standard error while SDL looks for a sound card, whatever
// the log level; what went wrong reaches the player once, as the warning below.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    // Made before the device opens because the callback needs its address, which stays the same
    // when the unique_ptr is returned. On a failed open its destructor balances the
    // SDL_InitSubSystem above.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    SDL_AudioSpec got{};
    // Rate and channel count may come back different from those wanted, but the format may not, so
    // Fill can treat the stream as floats.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                           SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (backend->device_ == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    backend->rate_ = got.freq;
    backend->channels_ = got.channels;
    // The device opens paused; it is released only after rate_ and channels_ are set, as Fill
    // divides by the channel count.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closed before the members go away, so no callback can reach a destroyed mixer_.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // For stereo, 4096 bytes are 1024 floats, or 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / backend->channels_;
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), frames, backend->channels_, backend->rate_);
}

void SdlAudioBackend::Start(const AudioVoice& voice) {
    SDL_LockAudioDevice(device_);
    mixer_.Start(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Stop(int voiceId) {
    SDL_LockAudioDevice(device_);
    mixer_.Stop(voiceId);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::SetVolume(int voiceId, float volume) {
    SDL_LockAudioDevice(device_);
    mixer_.SetVolume(voiceId, volume);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
