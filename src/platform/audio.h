// Sounds and music over SDL_mixer: a ring of sound slots and one music that
// plays, with a second one waiting behind it.
#ifndef QB_PLATFORM_AUDIO_H
#define QB_PLATFORM_AUDIO_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>
#include <string>
#include <vector>

const int AUDIO_SOUND_SLOTS = 15;

class cAudio {
public:
	cAudio();
	~cAudio();

	// Opens the mixer when sound or music is switched on.
	bool Init();

	// Plays a sound once; channel -1 the first free one, volume -1 sound_volume.
	bool PlaySound(const std::string& filename, int channel = -1, int volume = -1);
	// Starts a music, or, when one plays and force is off, queues it behind it.
	bool PlayMusic(const std::string& filename, int loops, bool force, int fadein_ms);
	// Once a frame: starts the music in the music slot when nothing plays.
	void StartPendingMusic();
	void FadeOutMusic(int ms, bool overwrite);
	void PauseMusic();
	void ResumeMusic();

	// Decodes every sound the game plays that is not decoded yet (a few
	// million instructions each), so that no play waits for its file: when
	// a level loads and when sounds are switched on.
	void DecodeGameSounds();

	// Loads a music once and keeps it until the mixer closes; the first
	// play of a music object sets up its decoder (about 3 million
	// instructions), so that is done here too, at volume 0 and halted at
	// once, when no music plays. The game's own tunes are prepared when the
	// mixer opens (or music is switched on), a level's at its load.
	Mix_Music* PrepareMusic(const std::string& filename);
	void PrepareGameMusics();

	// F10 and F11. Music turned on starts resume_music (the level's tune),
	// or the main menu's when that is empty.
	void ToggleSounds();
	void ToggleMusic(const std::string& resume_music);

	void SetSoundVolume(Uint8 volume, int channel);
	void SetMusicVolume(Uint8 volume);
	bool IsMusicPlaying() const;
	bool IsMusicPaused() const;
	// 0 not fading, 1 fading in, 2 fading out.
	int IsMusicFading() const;
	int IsSoundFading(int channel) const;
	void ResumeSound(int channel);
	void StopSounds();
	void HaltSound(int channel);
	void HaltMusic();
	void FadeOutSounds(int ms, int channel, bool overwrite);
	void SetMusicPosition(double position);

	Mix_Music* music;
	// The ring of the last plays: the decoded sound of each and its channel
	// (-1 for none), so the sixteenth play stops the first if it still sounds.
	Mix_Chunk* sounds[AUDIO_SOUND_SLOTS];
	int sound_channels[AUDIO_SOUND_SLOTS];
	// How many sound files were decoded: each only once.
	int sounds_decoded;
	// How many music files were loaded, and how many plays set up a decoder
	// (a music that was not prepared): each only once a file.
	int musics_loaded;
	int music_decoders_started;
	int frequency;
	int buffer_size;
	int channels;
	int sounds_played;
	int musics_played;
	int sound_index;
	Uint8 sound_volume;
	Uint8 music_volume;
	bool sound_enabled;
	bool music_enabled;
	bool debug;
	bool initialised;

private:
	// Empties the ring; the decoded sounds stay.
	void FreeSoundSlots();
	// The sound decoded once and kept until the mixer closes; null when the
	// file does not decode.
	Mix_Chunk* DecodedSound(const std::string& filename);
	std::map<std::string, Mix_Chunk*> decoded_;
	// The loaded musics, and whether each one's decoder is set up.
	struct KeptMusic {
		Mix_Music* music;
		bool ready;
	};
	std::map<std::string, KeptMusic> musics_;
	KeptMusic* LoadedMusic(const std::string& filename);
	// Mix_PlayMusic or Mix_FadeInMusic, noting the decoder it set up.
	void StartMusic(Mix_Music* m, int loops, int fadein_ms);
};

extern cAudio* pAudio;

#endif
