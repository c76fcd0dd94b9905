// Event polling and the global key handling.
#ifndef QB_CORE_INPUT_H
#define QB_CORE_INPUT_H

// Empties the event queue, handling each event.
void PollEvents();
// Actions that last while a key is held.
void UpdateHeldKeys();

#endif
