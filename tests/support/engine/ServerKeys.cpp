#include "support/engine/ServerKeys.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>

#include <SDL.h>

// Last, for the X server's macros.
#include <SDL_syswm.h>

namespace ServerKeys {
namespace {

struct Stroke {
    SDL_Keycode key;
    bool isPress;
    std::string text{};
};

/// The X server's key code of a key. Any number serves, one for each key.
unsigned CodeOf(SDL_Keycode key) {
    return SDL_GetScancodeFromKey(key) + 8;
}

/// The strokes of one key, as xdotool sends them.
std::vector<Stroke> StrokesOf(std::string_view name) {
    const bool isShifted = name.starts_with("shift+");
    if (isShifted) name.remove_prefix(6);
    const bool isLetter = name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]));
    Stroke stroke{SDLK_UNKNOWN, true};
    if (isLetter) {
        stroke = {std::tolower(static_cast<unsigned char>(name[0])), true, std::string{name}};
    } else if (name == "at") {
        stroke = {SDLK_2, true, "@"};
    } else if (name == "period") {
        stroke = {SDLK_PERIOD, true, "."};
    } else if (name == "Tab") {
        stroke.key = SDLK_TAB;
    } else if (name == "End") {
        stroke.key = SDLK_END;
    } else {
        throw std::invalid_argument(std::string{name});
    }
    const Stroke release{stroke.key, false};
    if (isShifted || name == "at" || (isLetter && std::isupper(static_cast<unsigned char>(name[0])))) {
        return {{SDLK_LSHIFT, true}, stroke, {SDLK_LSHIFT, false}, release};
    }
    return {stroke, release};
}

void Push(SDL_Event event) {
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
}

/// SDL's events for strokes that are all in its queue.
void PushAll(std::vector<Stroke> strokes) {
    std::set<SDL_Keycode> held;
    for (auto stroke = strokes.begin(); stroke != strokes.end(); ++stroke) {
        SDL_SysWMmsg copy{};
        copy.subsystem = SDL_SYSWM_X11;
        XKeyEvent& server = copy.msg.x11.event.xkey;
        server.type = stroke->isPress ? KeyPress : KeyRelease;
        server.keycode = CodeOf(stroke->key);
        Push({.syswm = {.type = SDL_SYSWMEVENT, .msg = &copy}});

        const auto pressedAgain = [&](const Stroke& later) { return later.isPress && later.key == stroke->key; };
        if (!stroke->isPress && std::any_of(stroke + 1, strokes.end(), pressedAgain)) continue;
        SDL_Event event{.key = {.type = static_cast<Uint32>(stroke->isPress ? SDL_KEYDOWN : SDL_KEYUP)}};
        event.key.state = stroke->isPress ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = stroke->isPress && held.contains(stroke->key);
        event.key.keysym = {.scancode = SDL_GetScancodeFromKey(stroke->key), .sym = stroke->key};
        Push(event);
        if (stroke->isPress) {
            held.insert(stroke->key);
        } else {
            held.erase(stroke->key);
        }

        if (stroke->text.empty()) continue;
        SDL_Event text{.text = {.type = SDL_TEXTINPUT}};
        std::ranges::copy(stroke->text, text.text.text);
        Push(text);
    }
}

}  // namespace

void Burst(const std::vector<std::string_view>& keys) {
    std::vector<Stroke> strokes;
    for (const std::string_view key : keys) std::ranges::copy(StrokesOf(key), std::back_inserter(strokes));
    PushAll(std::move(strokes));
}

void Hold(std::string_view key, int repeats) {
    std::vector<Stroke> strokes = StrokesOf(key);
    const auto press = std::ranges::find_if(strokes, [](const Stroke& s) { return s.isPress && s.key != SDLK_LSHIFT; });
    strokes.insert(press + 1, repeats, *press);
    PushAll(std::move(strokes));
}

}  // namespace ServerKeys
