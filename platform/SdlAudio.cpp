/*
 * Plays one music track at a time plus two kinds of short sound through SDL_mixer. If the audio
 * device can't be opened, open_ stays false and the play and volume calls do nothing. The end of a
 * track reaches the game by polling takeMusicFinished(), which merges the audio thread's flag with
 * failedFinish_, set when a track won't start.
 */
#include "platform/SdlAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>

namespace qv::platform {

namespace {
// One fixed channel each: a new click cuts off the last click but leaves a running effect alone.
constexpr int clickChannel = 0;
constexpr int effectChannel = 1;
constexpr int maxFailedTracks = 5;

// SDL_mixer calls the hook on its audio thread and gives it no context: it only raises a flag
// the game thread takes in takeMusicFinished().
std::atomic<bool> musicFinished{false};
void onMusicFinished() {
    musicFinished.store(true);
}
}  // namespace

SdlAudio::SdlAudio(std::string assetRoot) : root_(std::move(assetRoot)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(2);
    Mix_ReserveChannels(2);
    musicFinished.store(false);
    Mix_HookMusicFinished(onMusicFinished);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Unhooked first, so halting the music doesn't raise the flag; chunks are freed only once no
    // channel plays them.
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::file(const std::string& path) const {
    return (std::filesystem::path(root_) / path).string();
}

void SdlAudio::playMusic(const std::string& path) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Once halted, the old track can no longer report its end.
    musicFinished.store(false);
    music_ = Mix_LoadMUS(file(path).c_str());
    if (music_ && Mix_PlayMusic(music_, 0) == 0) {
        failedTracks_ = 0;
        return;
    }
    // A track that fails counts as finished, so the caller can move on. After five failures in a
    // row the sixth reports nothing, which ends an endless skip through unplayable files; a track
    // that starts resets the count.
    if (failedTracks_ < maxFailedTracks) {
        ++failedTracks_;
        failedFinish_ = true;
    }
}

bool SdlAudio::takeMusicFinished() {
    if (failedFinish_) {
        failedFinish_ = false;
        return true;
    }
    return musicFinished.exchange(false);
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file(path).c_str());
    // A failed load is kept as null too, so the file isn't tried again.
    chunks_[path] = c;
    return c;
}

void SdlAudio::playClick() {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(clickPath)) Mix_PlayChannel(clickChannel, c, 0);
}

void SdlAudio::playEffect(const std::string& path) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(path)) Mix_PlayChannel(effectChannel, c, 0);
}

void SdlAudio::setVolumes(int music, int effects, bool mute) {
    if (!open_) return;
    const auto level = [mute](int percent) {
        // Percent to mixer units, in whole numbers: 50 gives 50 * 128 / 100 = 64.
        return mute ? 0 : std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
    };
    Mix_VolumeMusic(level(music));
    Mix_Volume(clickChannel, level(effects));
    Mix_Volume(effectChannel, level(effects));
}

}  // namespace qv::platform
