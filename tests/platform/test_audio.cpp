#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>

#include "app/input.h"
#include "level/level.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "support/fixture.h"

namespace {

const std::string kSound = QB_SOURCE_DIR "/tests/data/sound.ogg";  // 1 s
const std::string kMusic = QB_SOURCE_DIR "/tests/data/music.ogg";  // 3 s

// Waits up to timeout_ms for the music to stop playing.
bool WaitForMusicEnd(int timeout_ms)
{
	const Uint32 start = SDL_GetTicks();
	while (Mix_PlayingMusic()) {
		if (SDL_GetTicks() - start > static_cast<Uint32>(timeout_ms)) {
			return false;
		}
		SDL_Delay(10);
	}
	return true;
}

// The mixer open on the dummy driver with sound and music on.
class AudioTest : public GameTest {
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		pAudio->sound_enabled = true;
		pAudio->music_enabled = true;
		ASSERT_TRUE(pAudio->Init()) << SDL_GetError();
	}
};

TEST(AudioInit, OpensTheMixerOnlyWithASwitchOn)
{
	ASSERT_EQ(SDL_Init(SDL_INIT_NOPARACHUTE), 0);
	{
		cAudio audio;
		EXPECT_FALSE(audio.Init());
		EXPECT_FALSE(audio.initialised);
		audio.music_enabled = true;
		EXPECT_TRUE(audio.Init());
		EXPECT_TRUE(audio.initialised);
		EXPECT_FALSE(audio.Init());  // already open
		// Sound off: its volume is not applied, nor can a sound play.
		EXPECT_FALSE(audio.PlaySound(kSound));
	}
	SDL_Quit();
}

TEST_F(AudioTest, SixteenthSoundReusesSlotOne)
{
	ASSERT_TRUE(pAudio->PlaySound(kSound, 0, -1));
	EXPECT_EQ(pAudio->sound_index, 1);
	Mix_Chunk* first = pAudio->sounds[1];
	for (int i = 0; i < 14; ++i) {
		ASSERT_TRUE(pAudio->PlaySound(kSound, 1, -1));
	}
	EXPECT_EQ(pAudio->sound_index, 0);
	EXPECT_EQ(pAudio->sounds[1], first);
	EXPECT_TRUE(Mix_Playing(0));

	ASSERT_TRUE(pAudio->PlaySound(kSound, 1, -1));
	EXPECT_EQ(pAudio->sound_index, 1);
	EXPECT_FALSE(Mix_Playing(0));  // the first sound's slot was freed
	EXPECT_EQ(pAudio->sounds_played, 16);
}

TEST_F(AudioTest, EachSoundIsDecodedOnce)
{
	for (int i = 0; i < 20; ++i) {
		ASSERT_TRUE(pAudio->PlaySound(kSound, i % 4, -1));
	}
	EXPECT_EQ(pAudio->sounds_decoded, 1);
	EXPECT_EQ(pAudio->sounds_played, 20);
	// Stopping the sounds keeps what was decoded.
	pAudio->StopSounds();
	ASSERT_TRUE(pAudio->PlaySound(kSound, -1, -1));
	EXPECT_EQ(pAudio->sounds_decoded, 1);
}

struct VolumeCase {
	int volume;
	bool message;
	int applied;
};

void PrintTo(const VolumeCase& c, std::ostream* os)
{
	*os << "volume " << c.volume;
}

class SoundVolumeTest : public AudioTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundVolumeTest, OutOfRangeGetsTheSoundVolume)
{
	const VolumeCase& c = GetParam();
	StdoutCapture out;
	ASSERT_TRUE(pAudio->PlaySound(kSound, 2, c.volume));
	EXPECT_EQ(out.Text(), c.message ? "PlaySound Volume out is of range : " + std::to_string(c.volume) + "\n"
	                                : std::string());
	EXPECT_EQ(Mix_Volume(2, -1), c.applied);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundVolumeTest,
                         testing::Values(VolumeCase{-1, false, 110}, VolumeCase{200, true, 110},
                                         VolumeCase{-5, true, 110}, VolumeCase{128, false, 128},
                                         VolumeCase{40, false, 40}));

TEST_F(AudioTest, SoundsThatCannotPlay)
{
	WriteFile("broken.ogg", "not a sound");
	struct Case {
		std::string file;
		int channel;
		std::string message;
	} cases[] = {
		{kSound, 129, "PlaySound channel is out of range : 129\n"},
		{"missing.ogg", -1, "Couldn't find sound file : missing.ogg\n"},
		{"broken.ogg", -1, ""},
		{kSound, -5, ""},  // no such channel: SDL_mixer plays nothing
	};
	for (const Case& c : cases) {
		StdoutCapture out;
		EXPECT_FALSE(pAudio->PlaySound(c.file, c.channel, -1)) << c.file << " " << c.channel;
		EXPECT_EQ(out.Text(), c.message);
	}
	EXPECT_EQ(pAudio->sounds_played, 0);
	EXPECT_TRUE(pAudio->PlaySound(kSound, 128, -1));  // passes the range test; SDL_mixer decides
}

TEST_F(AudioTest, MusicQueuedDuringAFadeStartsAfterIt)
{
	ASSERT_TRUE(pAudio->PlayMusic(kMusic, -1, false, 0));
	EXPECT_EQ(pAudio->musics_played, 1);
	pAudio->FadeOutMusic(600, false);

	// Replacing the fading music must not wait for the fade to end.
	// (The one-second sound serves as the queued music.)
	const Uint32 before = SDL_GetTicks();
	ASSERT_TRUE(pAudio->PlayMusic(kSound, -1, false, 0));
	EXPECT_LT(SDL_GetTicks() - before, 300u);
	Mix_Music* queued = pAudio->music;
	EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);

	pAudio->StartPendingMusic();  // still fading: nothing starts
	EXPECT_EQ(pAudio->musics_played, 1);

	ASSERT_TRUE(WaitForMusicEnd(3000));
	pAudio->StartPendingMusic();
	EXPECT_EQ(pAudio->musics_played, 2);
	EXPECT_TRUE(Mix_PlayingMusic());
	EXPECT_EQ(pAudio->music, queued);

	// Started this way it plays once, and starts over when it has ended.
	ASSERT_TRUE(WaitForMusicEnd(3000));
	pAudio->StartPendingMusic();
	EXPECT_EQ(pAudio->musics_played, 3);
	EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(AudioTest, QueuedMusicThatFailsToLoadKeepsThePlayingOne)
{
	WriteFile("broken.ogg", "not a music");
	ASSERT_TRUE(pAudio->PlayMusic(kMusic, -1, false, 0));
	Mix_Music* playing = pAudio->music;
	EXPECT_FALSE(pAudio->PlayMusic("broken.ogg", -1, false, 0));
	EXPECT_EQ(pAudio->music, playing);
	EXPECT_TRUE(Mix_PlayingMusic());

	{
		StdoutCapture out;
		EXPECT_FALSE(pAudio->PlayMusic("missing.ogg", -1, true, 0));
		EXPECT_EQ(out.Text(), "Couldn't find music file : missing.ogg\n");
	}
	EXPECT_EQ(pAudio->music, playing);

	// Forced, a music that does not load stops the playing one and empties the slot.
	EXPECT_FALSE(pAudio->PlayMusic("broken.ogg", -1, true, 0));
	EXPECT_FALSE(Mix_PlayingMusic());
	EXPECT_EQ(pAudio->music, nullptr);
}

TEST_F(AudioTest, FadeOutKeepsARunningFadeUnlessOverwritten)
{
	ASSERT_TRUE(pAudio->PlayMusic(kMusic, -1, false, 0));
	pAudio->FadeOutMusic(5000, false);
	pAudio->FadeOutMusic(50, false);  // ignored: the long fade goes on
	SDL_Delay(400);
	EXPECT_TRUE(Mix_PlayingMusic());
	pAudio->FadeOutMusic(50, true);
	EXPECT_TRUE(WaitForMusicEnd(1500));
}

TEST_F(AudioTest, FadeOutOfAMusicFadingInStopsIt)
{
	ASSERT_TRUE(pAudio->PlayMusic(kMusic, -1, false, 2000));
	EXPECT_EQ(pAudio->IsMusicFading(), 1);
	pAudio->FadeOutMusic(2000, false);
	EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, PauseAndResume)
{
	ASSERT_TRUE(pAudio->PlayMusic(kMusic, -1, false, 0));
	pAudio->PauseMusic();
	EXPECT_TRUE(pAudio->IsMusicPaused());
	pAudio->StartPendingMusic();  // a paused music counts as playing
	EXPECT_EQ(pAudio->musics_played, 1);
	pAudio->ResumeMusic();
	EXPECT_FALSE(Mix_PausedMusic());
	EXPECT_TRUE(pAudio->IsMusicPlaying());
}

TEST_F(AudioTest, MusicSwitchRestartsTheLevelsMusicOrTheMenus)
{
	pLevel->music = kMusic;
	pLevel->music_valid = true;
	KeyDown(SDLK_F11);
	EXPECT_FALSE(pAudio->music_enabled);
	EXPECT_FALSE(Mix_PlayingMusic());
	KeyDown(SDLK_F11);
	EXPECT_TRUE(Mix_PlayingMusic());
	EXPECT_EQ(pAudio->IsMusicFading(), 1);  // fading in over 2000 ms

	// Without a valid level music it is the main menu's.
	ASSERT_EQ(system("mkdir -p data/music/game"), 0);
	ASSERT_EQ(system(("cp '" + kMusic + "' data/music/game/mainmenu.ogg").c_str()), 0);
	pLevel->music_valid = false;
	KeyDown(SDLK_F11);
	const int played = pAudio->musics_played;
	KeyDown(SDLK_F11);
	EXPECT_EQ(pAudio->musics_played, played + 1);
	EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(AudioTest, SoundSwitchOffStopsTheSounds)
{
	ASSERT_TRUE(pAudio->PlaySound(kSound, -1, -1));
	pAudio->ToggleSounds();
	EXPECT_FALSE(pAudio->sound_enabled);
	EXPECT_FALSE(Mix_Playing(-1));
	EXPECT_FALSE(pAudio->PlaySound(kSound, -1, -1));
	StdoutCapture out;
	pAudio->ToggleSounds();
	EXPECT_EQ(out.Text(), "Couldn't find sound file : data/sounds/audio_on.ogg\n");
	EXPECT_TRUE(pAudio->sound_enabled);
}

}  // namespace

// The game's sounds are decoded before they are needed, each once: the
// plays in a level then only start what is already decoded.
class GameSoundsTest : public AudioTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		AudioTest::SetUp();
	}
};

TEST_F(GameSoundsTest, DecodedOnceBeforeTheirPlaysAndNotWhileSoundIsOff)
{
	pAudio->sound_enabled = false;
	pAudio->DecodeGameSounds();
	EXPECT_EQ(pAudio->sounds_decoded, 0);

	pAudio->sound_enabled = true;
	pAudio->DecodeGameSounds();
	// The 26 sounds and the finished level's tune.
	EXPECT_EQ(pAudio->sounds_decoded, 27);
	pAudio->DecodeGameSounds();
	for (const char* name : {"data/sounds/jump.ogg", "data/sounds/dead_1.ogg", "data/music/game/victory_3.ogg"}) {
		EXPECT_TRUE(pAudio->PlaySound(name, -1, -1)) << name;
	}
	EXPECT_EQ(pAudio->sounds_decoded, 27);
}

TEST_F(GameSoundsTest, SwitchedOnTheyAreDecodedBeforeTheFirstPlay)
{
	pAudio->ToggleSounds();
	ASSERT_FALSE(pAudio->sound_enabled);
	EXPECT_EQ(pAudio->sounds_decoded, 0);
	pAudio->ToggleSounds();
	EXPECT_EQ(pAudio->sounds_decoded, 27);
	EXPECT_EQ(pAudio->sounds_played, 1);  // the switch's own sound
}
