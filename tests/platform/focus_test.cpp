// Losing the window's focus pauses the game inside ProcessMessage.
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/kit_fixture.h"

namespace {

// A window on the dummy video driver, as a windowed run would have.
class FocusTest : public KitTest {
protected:
    void SetUp() override { StartKit(true, false); }
    static void Push(Uint32 type, Uint8 window_event = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = window_event;
        SDL_PushEvent(&e);
    }
};

TEST_F(FocusTest, PausedUntilFocusReturnsWithSoundPaused) {
    int h = LoadSoundMem(MakeWav("a.wav", 3000).c_str(), 3);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    ASSERT_EQ(ProcessMessage(), 0);
    std::atomic<bool> gained{false};
    std::atomic<int> paused_channels{-1};
    // The other thread gives focus back after 100 ms, so ProcessMessage has to stay inside its
    // pause until then.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // This is sampled while the main thread is still paused: the one playing channel must be
        // paused.
        paused_channels = Mix_Paused(-1);
        gained = true;
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(ProcessMessage(), 0);
    other.join();
    EXPECT_TRUE(gained) << "ProcessMessage returned while out of focus";
    EXPECT_EQ(paused_channels, 1);
    // Once ProcessMessage returns, no channel is still paused, and the sound's handle still
    // reports it as playing.
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_FALSE(PlatformPaused());
    EXPECT_EQ(CheckSoundMem(h), 1);
}

TEST_F(FocusTest, ClosingWhilePausedEndsTheRun) {
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Push(SDL_QUIT);
    });
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    // A quit arriving during the focus pause ends the wait and returns nonzero.
    EXPECT_NE(ProcessMessage(), 0);
    other.join();
    // Later calls keep returning nonzero, so the run cannot carry on after a close.
    EXPECT_NE(ProcessMessage(), 0) << "stays closed";
}

// The default fixture has no window, so a lost focus neither waits nor pauses.
TEST_F(KitTest, HeadlessNeverPausesAndQuitRequestCloses) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_FALSE(PlatformPaused());
    RequestQuit();
    // RequestQuit makes the next ProcessMessage return nonzero, just as a window close does.
    EXPECT_NE(ProcessMessage(), 0);
}

}  // namespace
