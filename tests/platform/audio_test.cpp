/*
 * Runs the SDL audio port on a dummy device and then with no device, polling takeMusicFinished
 * after playMusic as a playlist would.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Paths.h"
#include "platform/SdlAudio.h"

namespace qv::platform {
namespace {

// SDL's dummy audio device takes the sound and plays it nowhere, so the mixer runs for real.
TEST(SdlAudio, SkipsATrackThatCannotBeLoadedButDoesNotSpin) {
    // SDL reads this hint when its audio starts, so it must be set before SdlAudio is built.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio(findAssetRoot());
    ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
    audio.playMusic("musics/track1.ogg");
    EXPECT_FALSE(audio.takeMusicFinished());
    audio.playClick();
    audio.playEffect("musics/click.wav");
    int skipped = 0;
    for (int i = 0; i < 8; ++i) {
        audio.playMusic("musics/no-such-track.ogg");
        skipped += audio.takeMusicFinished();
        EXPECT_FALSE(audio.takeMusicFinished()) << "reported once";
    }
    // Of eight failed loads five report a finished track. The other three stay silent, which ends
    // a playlist's endless skipping.
    EXPECT_EQ(skipped, 5);
    audio.playMusic("musics/track2.ogg");
    EXPECT_FALSE(audio.takeMusicFinished());
}

TEST(SdlAudio, WithoutADeviceTheGameGoesOnSilently) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    SdlAudio audio(findAssetRoot());
    EXPECT_FALSE(audio.hasDevice());
    audio.playMusic("musics/track1.ogg");
    audio.playClick();
    audio.playEffect("musics/click.wav");
    EXPECT_FALSE(audio.takeMusicFinished());
    // Hints last for the whole process, so this one is cleared for later tests.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
}

}  // namespace
}  // namespace qv::platform
