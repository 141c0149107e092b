#pragma once
// The sound port on SDL2_mixer: one music player, a click player and an effect player, each on
// its own channel. Without an audio device everything is silent and the game goes on.

#include <map>
#include <string>

#include "core/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace qv::platform {

class SdlAudio : public Audio {
  public:
    static constexpr const char* clickPath = "musics/click.wav";

    explicit SdlAudio(std::string assetRoot);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }

    void playMusic(const std::string& path) override;
    bool takeMusicFinished() override;
    void playClick() override;
    void playEffect(const std::string& path) override;
    void setVolumes(int music, int effects, bool mute) override;

  private:
    Mix_Chunk* chunk(const std::string& path);
    std::string file(const std::string& path) const;

    std::string root_;
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    // A track that cannot be loaded counts as ended, so the playlist moves on; only a few in a row,
    // so a playlist of missing files does not spin.
    int failedTracks_ = 0;
    bool failedFinish_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace qv::platform
