/*
 * Plays the game's sounds and music through SDL_mixer. Each sound and music is loaded at its first
 * use or in advance, kept under its file name, and freed only in the destructor. PlaySound goes
 * round a fixed ring of slots that point at the kept sounds and remember their channels. Music has
 * a single slot: PlayMusic either starts a music at once or leaves it there until
 * StartPendingMusic, which has to be called regularly, finds the mixer silent. Playing needs both
 * a successful Init and the matching switch, sound_enabled or music_enabled.
 */
#include "platform/audio.h"

#include <cstdio>

#include "platform/globals.h"
#include "platform/helpers.h"

cAudio* pAudio = nullptr;

// SDL_mixer indexes its channel table with any other number unchecked.
static bool IsChannel(int channel)
{
	// Asking for -1 channels only returns the current number. -1 as the channel itself means all
	// of them, so with 8 channels the values -1 to 7 pass.
	return channel == -1 || (channel >= 0 && channel < Mix_AllocateChannels(-1));
}

// Opens no device: both switches start off, and Init does nothing until one is on. A slot channel
// of -1 means that the slot has no play to stop.
cAudio::cAudio()
	: music(nullptr), sounds_decoded(0), musics_loaded(0), music_decoders_started(0), frequency(44800),
	  buffer_size(4096), channels(2), sounds_played(0), musics_played(0), sound_index(0), sound_volume(110),
	  music_volume(128), sound_enabled(false), music_enabled(false), debug(false), initialised(false)
{
	for (int i = 0; i < AUDIO_SOUND_SLOTS; ++i) {
		sounds[i] = nullptr;
		sound_channels[i] = -1;
	}
}

cAudio::~cAudio()
{
	// Without an open mixer nothing was loaded either, as each load is behind a test of
	// initialised.
	if (!initialised) {
		return;
	}
	if (Mix_Playing(-1)) {
		Mix_HaltChannel(-1);
	}
	// Freed whatever the switch says: the mixer closes below.
	FreeSoundSlots();
	// The slots only borrow these chunks, so each is freed once, here, after the channels have
	// stopped.
	for (auto& decoded : decoded_) {
		Mix_FreeChunk(decoded.second);
	}
	decoded_.clear();
	// Halted first, so a running fade-out does not hold up the exit.
	Mix_HaltMusic();
	music = nullptr;
	for (auto& kept : musics_) {
		Mix_FreeMusic(kept.second.music);
	}
	musics_.clear();
	Mix_CloseAudio();
	initialised = false;
}

// True only when this call opened the mixer. False covers a failure, both switches off and a mixer
// already open, so a caller cannot take it for an error.
bool cAudio::Init()
{
	if (initialised || (!sound_enabled && !music_enabled)) {
		return false;
	}
	if (debug) {
		printf("Initialising Audio System ,Buffer (%i), Frequenzy (%i)\n", buffer_size, frequency);
	}
	if (Mix_OpenAudio(frequency, AUDIO_S16LSB, channels, buffer_size) < 0) {
		printf("Warning : Could not init 16-bit Audio\n- Reason : %s\n", SDL_GetError());
		return false;
	}
	// Has to be set before PrepareGameMusics, which returns at once without it.
	initialised = true;
	if (music_volume <= MIX_MAX_VOLUME && music_enabled) {
		Mix_VolumeMusic(music_volume);
	}
	if (sound_volume <= MIX_MAX_VOLUME && sound_enabled) {
		Mix_Volume(-1, sound_volume);
		// The mixer's own value is read back; for channel -1 that is the average over all
		// channels.
		sound_volume = static_cast<Uint8>(Mix_Volume(-1, -1));
	}
	PrepareGameMusics();
	return true;
}

bool cAudio::PlaySound(const std::string& filename, int channel, int volume)
{
	if (!sound_enabled || !initialised) {
		return false;
	}
	if (channel > 128) {
		printf("PlaySound channel is out of range : %d\n", channel);
		return false;
	}
	if (!FileExists(filename)) {
		printf("Couldn't find sound file : %s\n", filename.c_str());
		return false;
	}

	sound_index++;
	// Slots are reused in turn, so once the ring is full a new sound takes the place of the oldest
	// one.
	if (sound_index >= AUDIO_SOUND_SLOTS) {
		sound_index = 0;
	}
	Mix_Chunk*& slot = sounds[sound_index];
	int& slot_channel = sound_channels[sound_index];
	// The play this slot held stops if it still sounds.
	if (slot && slot_channel >= 0 && IsChannel(slot_channel) && Mix_Playing(slot_channel) &&
	    Mix_GetChunk(slot_channel) == slot) {
		// The chunk is compared as well because the mixer may have given the channel to a newer
		// sound since, which must not be cut off.
		Mix_HaltChannel(slot_channel);
	}
	slot = DecodedSound(filename);
	// Stays -1 if the play below fails, so that the slot does not claim a channel it never got.
	slot_channel = -1;

	// Played once with no time limit; channel -1 takes the first free one. A sound that could not
	// be decoded is null here, and the mixer answers that with -1 too.
	const int played = Mix_PlayChannelTimed(channel, slot, 0, -1);
	// SDL_mixer hands back a negative channel it was given unchanged, unplayed.
	if (played < 0) {
		if (debug) {
			printf("Couldn't play sound file : %s\n", filename.c_str());
		}
		return false;
	}
	sounds_played++;
	slot_channel = played;
	// A channel keeps its volume from one play to the next, so it is set each time. -1 asks for
	// the general volume; other negative numbers turn into huge ones in the cast and, like 200,
	// are reported and replaced by it.
	if (volume == -1) {
		Mix_Volume(played, sound_volume);
	} else if (static_cast<unsigned int>(volume) > MIX_MAX_VOLUME) {
		printf("PlaySound Volume out is of range : %d\n", volume);
		Mix_Volume(played, sound_volume);
	} else {
		Mix_Volume(played, volume);
	}
	return true;
}

// The game's tunes: the main menu's, the map's and the shipped levels'.
static const char* const kGameMusics[] = {
	"data/music/game/mainmenu.ogg",
	"data/music/overworld/land_1.ogg",
	"data/music/land/land_1.ogg",
	"data/music/land/land_2.ogg",
};

void cAudio::PrepareGameMusics()
{
	if (!music_enabled || !initialised) {
		return;
	}
	for (const char* name : kGameMusics) {
		if (FileExists(name)) {
			PrepareMusic(name);
		}
	}
}

cAudio::KeptMusic* cAudio::LoadedMusic(const std::string& filename)
{
	const auto found = musics_.find(filename);
	if (found != musics_.end()) {
		return &found->second;
	}
	// A failed load is not remembered, so the next call for that file tries again.
	Mix_Music* loaded = Mix_LoadMUS(filename.c_str());
	if (!loaded) {
		return nullptr;
	}
	++musics_loaded;
	return &(musics_[filename] = KeptMusic{loaded, false});
}

// Loads a music and sets up its decoder ahead of time, so that the first real play need not. A
// null result means it cannot be played now; a music returned may still be waiting for its
// decoder.
Mix_Music* cAudio::PrepareMusic(const std::string& filename)
{
	if (!music_enabled || !initialised || !FileExists(filename)) {
		return nullptr;
	}
	KeptMusic* kept = LoadedMusic(filename);
	if (!kept) {
		return nullptr;
	}
	// Only a halt sets a playing music's decoder aside; a playing (or
	// fading) music is left alone and this one is set up at its first play.
	if (!kept->ready && !Mix_PlayingMusic()) {
		// Under the lock the mixer's thread mixes nothing of it.
		SDL_LockAudio();
		// A muted play that is halted at once makes the mixer set the decoder up. The volume is
		// put back before the lock is released, capped at MIX_MAX_VOLUME.
		Mix_VolumeMusic(0);
		Mix_PlayMusic(kept->music, 0);
		Mix_HaltMusic();
		Mix_VolumeMusic(music_volume <= MIX_MAX_VOLUME ? music_volume : MIX_MAX_VOLUME);
		SDL_UnlockAudio();
		// Set here and not in StartMusic, so a prepared music does not count in
		// music_decoders_started.
		kept->ready = true;
	}
	return kept->music;
}

void cAudio::StartMusic(Mix_Music* m, int loops, int fadein_ms)
{
	// Finds the entry by its pointer, as the callers pass only the music. One never prepared gets
	// its decoder with this start and is counted once.
	for (auto& kept : musics_) {
		if (kept.second.music == m && !kept.second.ready) {
			kept.second.ready = true;
			++music_decoders_started;
		}
	}
	if (fadein_ms == 0) {
		Mix_PlayMusic(m, loops);
	} else {
		Mix_FadeInMusic(m, loops, fadein_ms);
	}
}

// True means started or queued, so it is no proof that the music can be heard yet. With force the
// playing music is halted; without it the new one waits, replacing any that waited before.
bool cAudio::PlayMusic(const std::string& filename, int loops, bool force, int fadein_ms)
{
	if (!music_enabled || !initialised) {
		return false;
	}
	if (!FileExists(filename)) {
		printf("Couldn't find music file : %s\n", filename.c_str());
		return false;
	}
	// A paused music still counts as playing in SDL_mixer; left paused, it would hold up a queued
	// one for ever.
	if (Mix_PausedMusic()) {
		Mix_ResumeMusic();
	}

	// Every music stays loaded: a later play of it sets nothing up again.
	KeptMusic* kept = LoadedMusic(filename);
	if (!kept) {
		// Queued behind a playing music, that one stays in the slot; else a
		// forced play halts it and the slot is emptied.
		if (!Mix_PlayingMusic() || force) {
			if (Mix_PlayingMusic()) {
				Mix_HaltMusic();
			}
			music = nullptr;
		}
		if (debug) {
			printf("PlayMusic couldn't play music file : %s\n", filename.c_str());
		}
		return false;
	}
	if (Mix_PlayingMusic() && !force) {
		// Queued: StartPendingMusic starts it once the playing one has ended.
		music = kept->music;
		// The loops and the fade-in are not kept for a queued music: StartPendingMusic starts it
		// with neither.
		return true;
	}

	if (force && Mix_PlayingMusic()) {
		Mix_HaltMusic();
	}
	music = kept->music;
	musics_played++;
	StartMusic(music, loops, fadein_ms);
	return true;
}

void cAudio::StartPendingMusic()
{
	if (!music_enabled || !initialised || Mix_PlayingMusic() || !music) {
		return;
	}
	// The slot is not emptied, so a music that has run out is started again by the next call. That
	// is how a queued tune goes on repeating although it is started without loops.
	StartMusic(music, 0, 0);
	musics_played++;
}

void cAudio::FadeOutMusic(int ms, bool overwrite)
{
	if (!music_enabled || !initialised || !Mix_PlayingMusic()) {
		return;
	}
	const Mix_Fading fading = Mix_FadingMusic();
	// Without overwrite a running fade-out keeps its own timing, so repeated calls do not prolong
	// it.
	if (fading == MIX_FADING_OUT && !overwrite) {
		return;
	}
	if (fading == MIX_FADING_IN) {
		// A music still fading in stops at once; the fade-out that follows finds nothing playing.
		Mix_HaltMusic();
	}
	Mix_FadeOutMusic(ms);
}

void cAudio::PauseMusic()
{
	if (music_enabled && initialised && Mix_PlayingMusic()) {
		Mix_PauseMusic();
	}
}

void cAudio::ResumeMusic()
{
	if (music_enabled && initialised && Mix_PausedMusic()) {
		Mix_ResumeMusic();
	}
}

// Every sound file the game plays, the finished level's tune among them.
static const char* const kGameSounds[] = {
	"data/sounds/audio_on.ogg",      "data/sounds/beep_1.ogg",        "data/sounds/cannon_1.ogg",
	"data/sounds/dead_0.ogg",        "data/sounds/dead_1.ogg",        "data/sounds/error.ogg",
	"data/sounds/fireball_1.ogg",    "data/sounds/fireball_2.ogg",    "data/sounds/fireplant.ogg",
	"data/sounds/goldpiece.ogg",     "data/sounds/itembox_get.ogg",   "data/sounds/itembox_set.ogg",
	"data/sounds/jump.ogg",          "data/sounds/jump_small.ogg",    "data/sounds/level_saved.ogg",
	"data/sounds/leveleditor.ogg",   "data/sounds/live_up.ogg",       "data/sounds/mushroom.ogg",
	"data/sounds/powerdown.ogg",     "data/sounds/savegame_load.ogg", "data/sounds/savegame_save.ogg",
	"data/sounds/sprout_1.ogg",      "data/sounds/stomp_1.ogg",       "data/sounds/stomp_2.ogg",
	"data/sounds/stomp_3.ogg",       "data/sounds/tock.ogg",          "data/music/game/victory_3.ogg",
};

void cAudio::DecodeGameSounds()
{
	if (!sound_enabled || !initialised) {
		return;
	}
	for (const char* name : kGameSounds) {
		if (FileExists(name)) {
			// The result is dropped on purpose: the call fills the store that PlaySound reads
			// from. A file that fails here is tried again when it is played.
			DecodedSound(name);
		}
	}
}

void cAudio::ToggleSounds()
{
	// Flipped first, because Init, DecodeGameSounds and PlaySound all test it. StopSounds does
	// not, so it still works after switching off.
	sound_enabled = !sound_enabled;
	if (sound_enabled) {
		Init();
		DecodeGameSounds();
		PlaySound("data/sounds/audio_on.ogg", -1, -1);
	} else if (initialised) {
		StopSounds();
	}
}

void cAudio::ToggleMusic(const std::string& resume_music)
{
	music_enabled = !music_enabled;
	if (music_enabled) {
		// A successful Init has prepared the tunes already. If the mixer was open before, for
		// sounds alone, Init returns false and they are prepared here; if opening failed, the call
		// does nothing.
		if (!Init()) {
			PrepareGameMusics();
		}
		if (!resume_music.empty()) {
			PlayMusic(resume_music, -1, true, 2000);
		} else {
			PlayMusic("data/music/game/mainmenu.ogg", -1, true, 2000);
		}
	} else if (initialised && Mix_PlayingMusic()) {
		Mix_HaltMusic();
	}
}

void cAudio::SetSoundVolume(Uint8 volume, int channel)
{
	// Volumes above MIX_MAX_VOLUME are ignored, not cut down to it.
	if (!initialised || !sound_enabled || volume > MIX_MAX_VOLUME || !IsChannel(channel)) {
		return;
	}
	Mix_Volume(channel, volume);
	sound_volume = static_cast<Uint8>(Mix_Volume(channel, -1));
}

void cAudio::SetMusicVolume(Uint8 volume)
{
	if (!initialised || !music_enabled || volume > MIX_MAX_VOLUME) {
		return;
	}
	Mix_VolumeMusic(volume);
	music_volume = volume;
}

bool cAudio::IsMusicPlaying() const
{
	// Also true for a paused music, which SDL_mixer counts as playing.
	return initialised && music_enabled && Mix_PlayingMusic();
}

bool cAudio::IsMusicPaused() const
{
	return initialised && music_enabled && Mix_PausedMusic();
}

// SDL_mixer counts fading out as 1 and fading in as 2; the game the other way round.
static int FadingCode(Mix_Fading fading)
{
	switch (fading) {
	case MIX_FADING_IN:
		return 1;
	case MIX_FADING_OUT:
		return 2;
	default:
		return 0;
	}
}

int cAudio::IsMusicFading() const
{
	if (!initialised || !music_enabled) {
		return 0;
	}
	return FadingCode(Mix_FadingMusic());
}

int cAudio::IsSoundFading(int channel) const
{
	if (!initialised || !sound_enabled) {
		return 0;
	}
	return FadingCode(Mix_FadingChannel(channel));
}

void cAudio::ResumeSound(int channel)
{
	if (initialised && sound_enabled && IsChannel(channel)) {
		Mix_Resume(channel);
	}
}

// Stops what the slots still sound and empties them. No chunk is freed: they stay in decoded_ for
// later plays.
void cAudio::FreeSoundSlots()
{
	for (int i = 0; i < AUDIO_SOUND_SLOTS; ++i) {
		if (sounds[i] && sound_channels[i] >= 0 && IsChannel(sound_channels[i]) && Mix_Playing(sound_channels[i]) &&
		    Mix_GetChunk(sound_channels[i]) == sounds[i]) {
			Mix_HaltChannel(sound_channels[i]);
		}
		sounds[i] = nullptr;
		sound_channels[i] = -1;
	}
}

Mix_Chunk* cAudio::DecodedSound(const std::string& filename)
{
	const auto found = decoded_.find(filename);
	if (found != decoded_.end()) {
		return found->second;
	}
	// The 1 makes the mixer close the file. A file that cannot be opened gives null, which is
	// returned but not stored, so it is tried again next time.
	Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(filename.c_str(), "rb"), 1);
	if (chunk) {
		decoded_[filename] = chunk;
		++sounds_decoded;
	}
	return chunk;
}

void cAudio::StopSounds()
{
	if (!initialised || !Mix_Playing(-1)) {
		return;
	}
	Mix_HaltChannel(-1);
	// Before the first successful play there is nothing in the slots worth clearing.
	if (sounds_played > 0) {
		FreeSoundSlots();
	}
}

void cAudio::HaltSound(int channel)
{
	if (initialised && sound_enabled && IsChannel(channel) && Mix_Playing(channel)) {
		Mix_HaltChannel(channel);
	}
}

void cAudio::HaltMusic()
{
	// Does not look at music_enabled, so a music can be halted with the switch off.
	if (initialised && Mix_PlayingMusic()) {
		Mix_HaltMusic();
	}
}

void cAudio::FadeOutSounds(int ms, int channel, bool overwrite)
{
	if (!initialised || !sound_enabled || !IsChannel(channel) || !Mix_Playing(channel)) {
		return;
	}
	// Keeps a fade-out already running on the channel from being started over with a new length.
	if (!overwrite && Mix_FadingChannel(channel) == MIX_FADING_OUT) {
		return;
	}
	Mix_FadeOutChannel(channel, ms);
}

void cAudio::SetMusicPosition(double position)
{
	// Refused during a fade-out, when the music is about to end. For Ogg music the position is in
	// seconds from the start.
	if (initialised && music_enabled && Mix_FadingMusic() != MIX_FADING_OUT) {
		Mix_SetMusicPosition(position);
	}
}
