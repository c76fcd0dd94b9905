// The game's tunes stay loaded with their decoders set up before they play:
// no level load, restart, map or main menu pays that set-up in a frame, and
// every sound plays at its own pitch.
#include <SDL_mixer.h>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

#include "level/level.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"

namespace {

// The real menus, map and levels with the mixer open and music on.
class GameTunes : public MenuTest {
protected:
	void SetUp() override
	{
		MenuTest::SetUp();
		ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
		pAudio->music_enabled = true;
		ASSERT_TRUE(pAudio->Init()) << SDL_GetError();
	}

	// The kept object of a tune (loaded already: nothing is loaded again).
	static Mix_Music* Kept(const char* name) { return pAudio->PrepareMusic(name); }

	void ExpectNothingSetUpAgain(const char* where)
	{
		EXPECT_EQ(pAudio->musics_loaded, 4) << where;
		EXPECT_EQ(pAudio->music_decoders_started, 0) << where;
	}

	// What a finished fade-out leaves, then the frame's start of the queued tune.
	static void EndTheFade()
	{
		Mix_HaltMusic();
		pAudio->StartPendingMusic();
	}
};

TEST_F(GameTunes, PreparedSilentlyWhenTheMixerOpens)
{
	ExpectNothingSetUpAgain("start-up");
	EXPECT_FALSE(Mix_PlayingMusic());
	EXPECT_EQ(Mix_VolumeMusic(-1), 128);
	EXPECT_EQ(pAudio->musics_played, 0);

	// Switched off and on again, nothing is loaded twice.
	pAudio->ToggleMusic("");
	pAudio->ToggleMusic("data/music/land/land_2.ogg");
	EXPECT_TRUE(Mix_PlayingMusic());
	EXPECT_EQ(pAudio->music, Kept("data/music/land/land_2.ogg"));
	ExpectNothingSetUpAgain("switched on");
}

TEST_F(GameTunes, LoadRestartMapAndMenuStartNoDecoder)
{
	Mix_Music* land_1 = Kept("data/music/land/land_1.ogg");
	Mix_Music* land_2 = Kept("data/music/land/land_2.ogg");
	ASSERT_NE(land_1, nullptr);
	ASSERT_NE(land_2, nullptr);

	// A level's first load: its tune fades in at once.
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_1.txt"));
	ASSERT_EQ(pLevel->music, "data/music/land/land_1.ogg");
	EXPECT_EQ(pAudio->music, land_1);
	EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
	SDL_Delay(1200);  // the dummy driver mixes in real time
	EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

	// A restart: the tune fades out and the same object starts after the fade.
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_1.txt"));
	EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
	EXPECT_EQ(pAudio->music, land_1);
	const int played = pAudio->musics_played;
	pAudio->StartPendingMusic();  // still fading: nothing starts
	EXPECT_EQ(pAudio->musics_played, played);
	EndTheFade();
	EXPECT_EQ(pAudio->musics_played, played + 1);
	EXPECT_TRUE(Mix_PlayingMusic());

	// Another level's tune, queued behind the fade as before.
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_4.txt"));
	EXPECT_EQ(pAudio->music, land_2);
	EndTheFade();
	EXPECT_TRUE(Mix_PlayingMusic());
	ExpectNothingSetUpAgain("level loads");

	// The map, left to the main menu, whose back ends the game.
	PushPadButton(PAD_BACK, true);
	pOverworld->Enter();
	EXPECT_EQ(pAudio->music, Kept("data/music/overworld/land_1.ogg"));
	EndTheFade();
	ExpectNothingSetUpAgain("the map");

	// The main menu as the game starts in it, without a level's tune.
	pLevel->Unload();
	pLevel->music_valid = false;
	Quit = false;
	pMenuScreens->ShowMain();
	EXPECT_EQ(pAudio->music, Kept("data/music/game/mainmenu.ogg"));
	EndTheFade();
	EXPECT_TRUE(Mix_PlayingMusic());
	ExpectNothingSetUpAgain("the main menu");
}

// The mixed output, as the sound card gets it.
std::mutex MixedLock;
std::vector<Sint16> Mixed;

void KeepMixed(void*, Uint8* stream, int len)
{
	std::lock_guard<std::mutex> lock(MixedLock);
	const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
	for (int i = 0; i + 1 < len / 2; i += 2) {
		Mixed.push_back(samples[i]);  // the left channel
	}
}

TEST_F(GameTunes, AToneMadeByTheToolsPlaysAtItsPitch)
{
	pAudio->sound_enabled = true;
	int frequency = 0;
	Uint16 format = 0;
	int channels = 0;
	ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
	ASSERT_EQ(frequency, 44800);
	ASSERT_EQ(format, AUDIO_S16LSB);
	ASSERT_EQ(channels, 2);

	Mixed.clear();
	Mix_SetPostMix(KeepMixed, nullptr);
	ASSERT_TRUE(pAudio->PlaySound(QB_SOURCE_DIR "/tests/data/tone_1000hz.ogg", 0, 128));
	const Uint32 give_up = SDL_GetTicks() + 5000;
	while (Mix_Playing(0) && SDL_GetTicks() < give_up) {
		SDL_Delay(20);
	}
	SDL_Delay(200);  // the buffer after its end
	Mix_SetPostMix(nullptr, nullptr);
	ASSERT_FALSE(Mix_Playing(0));

	// Rising zero crossings, between the first and the last, over the
	// samples between them at the mixer's rate.
	std::lock_guard<std::mutex> lock(MixedLock);
	const Sint16 margin = 200;
	long first = -1;
	long last = -1;
	long crossings = 0;
	bool low = false;
	for (size_t i = 0; i < Mixed.size(); ++i) {
		if (Mixed[i] < -margin) {
			low = true;
		} else if (low && Mixed[i] > margin) {
			low = false;
			if (first < 0) {
				first = static_cast<long>(i);
			}
			last = static_cast<long>(i);
			++crossings;
		}
	}
	ASSERT_GT(crossings, 900) << "the tone was not heard";
	const double hz = (crossings - 1) / ((last - first) / 44800.0);
	// A tone at 22,050 Hz comes out at 1,016 Hz.
	EXPECT_NEAR(hz, 1000.0, 2.0);
}

}  // namespace
