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
	bool PlaySound(const std::string& filename, int channel = -1, int volume = -1);
	bool PlayMusic(const std::string& filename, int loops, bool force, int fadein_ms);
	void FadeOutMusic(int ms, bool overwrite);

	bool sound_enabled;
	bool music_enabled;
	bool initialised;
};

#endif
