// Video helpers.
#ifndef QB_CORE_VIDEO_H
#define QB_CORE_VIDEO_H

// Alt+Return: the window between full screen and windowed.
void ToggleFullscreen();

#endif
