// Sounds and music over SDL_mixer.
#ifndef QB_CORE_AUDIO_H
#define QB_CORE_AUDIO_H

class cAudio {
public:
	cAudio();
	~cAudio();

	bool Init();
	void ResumeMusic();
	void StartPendingMusic();

	bool sound_enabled;
	bool music_enabled;
	bool initialised;
};

#endif
