// Full-screen transitions between scenes.
#ifndef QB_CORE_EFFECTS_H
#define QB_CORE_EFFECTS_H

// Plays effect 1 to 8 (0 a random one) over what the screen shows.
void PlayScreenEffect(int effect, double speed);

#endif
