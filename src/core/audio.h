// Sounds and music over SDL_mixer.
#ifndef QB_CORE_AUDIO_H
#define QB_CORE_AUDIO_H

#include <string>

class cAudio {
public:
	cAudio();
	~cAudio();

	bool Init();
	void ResumeMusic();
	void StartPendingMusic();
	// Plays a sound file once; channel -1 is the first free one, volume -1 the sound volume.
	bool PlaySound(const std::string& filename, int channel = -1, int volume = -1);

	bool sound_enabled;
	bool music_enabled;
	bool initialised;
};

#endif
