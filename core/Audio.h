#pragma once
// Sound comes through a port: the desktop plays it with SDL_mixer, the headless driver and the
// tests use a silent one. Everything is polled on the game's one thread.

#include <string>
#include <vector>

namespace qv {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& path) = 0;
    // True once after the track started by playMusic has ended.
    virtual bool takeMusicFinished() = 0;
    virtual void playClick() = 0;
    // The second player, for longer effects (the applause).
    virtual void playEffect(const std::string& path) = 0;
    // Loudness in percent of full, for the music and for the click and the effects; muted, none.
    virtual void setVolumes(int music, int effects, bool mute) { (void)music, (void)effects, (void)mute; }
};

// Plays nothing; remembers what it was asked so tests can check it, and lets a test end a track.
class SilentAudio : public Audio {
  public:
    void playMusic(const std::string& path) override {
        music.push_back(path);
        finished_ = false;
    }
    bool takeMusicFinished() override {
        bool f = finished_;
        finished_ = false;
        return f;
    }
    void playClick() override { ++clicks; }
    void playEffect(const std::string& path) override { effects.push_back(path); }
    void finishTrack() { finished_ = true; }
    void setVolumes(int m, int e, bool mute) override {
        musicVolume = mute ? 0 : m;
        effectsVolume = mute ? 0 : e;
    }

    std::vector<std::string> music;
    std::vector<std::string> effects;
    int clicks = 0;
    int musicVolume = 100, effectsVolume = 100;

  private:
    bool finished_ = false;
};

}  // namespace qv
