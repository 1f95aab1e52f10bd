// The window: the station's screen, with the mouse for a finger, the keyboard and the speaker.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "box/speaker.h"
#include "box/wiring.h"

class Window {
public:
    // Ends the box when there is no display.
    explicit Window(Controls& controls);
    Window(const Window&) = delete;
    ~Window();

    // Takes the operator's input and shows a changed picture. False once the window was closed.
    bool serve(Micros now);

private:
    void take(const SDL_Event& event, Micros now);
    void take_key(const SDL_KeyboardEvent& event, Micros now);
    void let_go_of_short_presses(Micros now);
    void present();

    // A key or the finger, that may be up already but is still reported as down.
    struct Press {
        Micros earliest_end = 0;
        bool ended = false;
    };

    Controls& controls_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<uint32_t> pixels_;
    std::optional<uint64_t> shown_;
    Micros next_picture_ = 0;
    std::map<uint8_t, Press> keys_;
    std::optional<Press> finger_;
    Speaker speaker_;
    bool closed_ = false;
};
