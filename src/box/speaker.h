// The PC speaker on the host's sound device; silent when there is none.
#pragma once

#include <SDL.h>

class Speaker {
public:
    // Keeps the tone going for a moment, so it has to be called often. 0 Hz is silence.
    void sound(int hertz);

private:
    void open();

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
};
