/*
 * Shows the station's picture in an SDL window and turns the host's mouse and keys into touches
 * and key strokes. Each serve() drains the event queue, ends the presses that are due, feeds the
 * speaker and presents the picture if it has changed. take() and take_key() note presses in
 * finger_ and keys_, and let_go_of_short_presses() alone reports their end, so that a quick tap
 * stays down long enough. Held-back releases, sound and picture all wait for the next serve(), so
 * it has to be called often.
 */
#include "box/window.h"

#include <algorithm>

#include "box/keys.h"
#include "platform/host/keyboard.h"
#include "platform/host/peripherals.h"
#include "platform/host/video.h"
#include "platform/scan_codes.h"

namespace {

// The programs look at their input every 40 ms, and would miss a quick tap.
constexpr Micros SHORTEST_PRESS = 100 * MILLISECOND;
constexpr Micros PICTURE_INTERVAL = 16 * MILLISECOND;

// Both Ctrl keys give one scan code, so they share an entry in keys_, and letting go of either
// ends the press.
const std::map<SDL_Keycode, uint8_t> SPECIAL_KEYS = {
    {SDLK_KP_ENTER, SCAN_ENTER},
    {SDLK_UP, SCAN_UP},
    {SDLK_DOWN, SCAN_DOWN},
    {SDLK_LEFT, SCAN_LEFT},
    {SDLK_RIGHT, SCAN_RIGHT},
    {SDLK_PAGEUP, SCAN_PGUP},
    {SDLK_PAGEDOWN, SCAN_PGDN},
    {SDLK_HOME, SCAN_HOME},
    {SDLK_END, SCAN_END},
    {SDLK_INSERT, SCAN_INS},
    {SDLK_DELETE, SCAN_DEL},
    {SDLK_F1, SCAN_F1},
    {SDLK_F9, SCAN_F9},
    {SDLK_F10, SCAN_F10},
    {SDLK_KP_PLUS, SCAN_PAD_PLUS},
    {SDLK_LSHIFT, SCAN_LEFT_SHIFT},
    {SDLK_RSHIFT, SCAN_RIGHT_SHIFT},
    {SDLK_LCTRL, SCAN_CTRL},
    {SDLK_RCTRL, SCAN_CTRL},
    {SDLK_CAPSLOCK, SCAN_CAPS_LOCK},
};

// 0 for a key that the station's keyboard doesn't have.
uint8_t scan_code_of(SDL_Keycode key) {
    if (const auto found = SPECIAL_KEYS.find(key); found != SPECIAL_KEYS.end())
        return found->second;
    // SDL numbers the keypad 1 to 9 and then 0, so SDLK_KP_0 gives (9 + 1) % 10 = 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_0) key = '0' + (key - SDLK_KP_1 + 1) % 10;
    // Keys without a character have SDL codes far above '~', which the cast would cut down to some
    // unrelated character.
    const auto stroke = key <= '~' ? key_stroke_of(static_cast<char>(key)) : std::nullopt;
    return stroke ? stroke->scan_code : 0;
}

bool is_modifier(uint8_t scan_code) {
    return scan_code == SCAN_LEFT_SHIFT || scan_code == SCAN_RIGHT_SHIFT || scan_code == SCAN_CTRL;
}

void start_video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Looking for a Wayland display without this set makes its library complain on standard error.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    const std::string_view driver =
        SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // An empty name means that SDL_Init failed; the others are drivers that start without showing
    // anything.
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        box_fail("there is no display to open a window on; use --script to run without one");
    }
}

int largest_scale() {
    constexpr int TITLE_BAR = 40;
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    // If SDL can't tell the bounds, room stays zero and the scale comes out as 1.
    return std::clamp(std::min(room.w / SCREEN_WIDTH, (room.h - TITLE_BAR) / SCREEN_HEIGHT), 1, 3);
}

}  // namespace

Window::Window(Controls& controls) : controls_(controls), pixels_(SCREEN_WIDTH * SCREEN_HEIGHT) {
    start_video();
    const char* title =
        controls.module_is_simulated ? "Vascular Station (simulated module)" : "Vascular Station";
    const int scale = largest_scale();
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, SDL_WINDOW_RESIZABLE);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 SCREEN_WIDTH, SCREEN_HEIGHT);
    // Without a window there is no renderer, and without a renderer no texture, so this one check
    // covers all three.
    if (texture_ == nullptr) box_fail(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, SCREEN_WIDTH, SCREEN_HEIGHT);
    // SDL converts mouse positions to this size too, so take() can hand them on as the station's
    // pixels at any window size.
    SDL_RenderSetLogicalSize(renderer_, SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    SDL_StopTextInput();
}

Window::~Window() {
    // The texture goes with its renderer, and SDL_Quit closes the speaker's device.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::serve(Micros now) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) take(event, now);
    let_go_of_short_presses(now);
    speaker_.sound(speaker_listen());
    // A change that comes too early isn't lost: shown_ keeps the old fingerprint, so a later call
    // still sees the difference.
    if (now >= next_picture_ && shown_ != video_fingerprint()) {
        next_picture_ = now + PICTURE_INTERVAL;
        present();
    }
    return !closed_;
}

void Window::take(const SDL_Event& event, Micros now) {
    const bool left_button = event.button.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        // The window may have been resized or uncovered; an empty shown_ differs from any
        // fingerprint and forces a redraw.
        shown_.reset();
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        take_key(event.key, now);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && left_button) {
        controls_.touch->press(event.button.x, event.button.y);
        finger_ = Press{now + SHORTEST_PRESS};
    } else if (event.type == SDL_MOUSEBUTTONUP && left_button && finger_) {
        // Only marks the end. Pressed at 1000 ms and released at 1030, the finger lifts at the
        // first serve() from 1100 on, and ignores motion until then.
        finger_->ended = true;
    } else if (event.type == SDL_MOUSEMOTION && finger_ && !finger_->ended) {
        controls_.touch->move(event.motion.x, event.motion.y);
    }
}

// Only a key's way up is held back, and Shift's and Ctrl's not at all, so typing loses no speed.
void Window::take_key(const SDL_KeyboardEvent& event, Micros now) {
    const uint8_t scan_code = scan_code_of(event.keysym.sym);
    if (scan_code == 0 || (event.repeat != 0 && scan_code == SCAN_CAPS_LOCK)) return;
    if (event.type == SDL_KEYDOWN) {
        key_down({scan_code});
        // Repeats leave the earliest end alone. A new press before the held-back release replaces
        // the entry, so the two share one key_up.
        if (event.repeat == 0)
            keys_[scan_code] = {is_modifier(scan_code) ? now : now + SHORTEST_PRESS};
    } else {
        // A key whose way down was never seen gets a fresh entry with an earliest end of 0, and is
        // let go at once.
        keys_[scan_code].ended = true;
        // Done here and not just in serve(), so that Shift is up before the next key in the same
        // queue is taken.
        let_go_of_short_presses(now);
    }
}

void Window::let_go_of_short_presses(Micros now) {
    const auto over = [now](const Press& press) {
        return press.ended && now >= press.earliest_end;
    };
    std::erase_if(keys_, [&](const auto& key) {
        if (over(key.second)) key_up({key.first});
        return over(key.second);
    });
    if (finger_ && over(*finger_)) {
        controls_.touch->lift();
        finger_.reset();
    }
}

void Window::present() {
    shown_ = video_fingerprint();
    video_picture(pixels_);
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), SCREEN_WIDTH * sizeof(uint32_t));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
