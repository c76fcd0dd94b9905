/*
 * Holds the single KeyHooks instance through which joystick code reaches the key handlers.
 */
#include "platform/hooks.h"

cKeyHooks KeyHooks;
