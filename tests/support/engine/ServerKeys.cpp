#include "support/engine/ServerKeys.h"

#include <algorithm>
#include <cctype>
#include <map>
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
    unsigned long time = 0;
};

/// What the server's key of each letter types while a layout is switched.
std::map<SDL_Keycode, SDL_Keycode> s_Layout;
/// By the server's key codes, as SDL takes them to be held.
std::set<unsigned> s_Held;
/// In milliseconds, as the server stamps its events.
unsigned long s_Clock = 1'000;

/// The X server's key code of a key. Any number serves, one for each key.
unsigned CodeOf(SDL_Keycode key) {
    return SDL_GetScancodeFromKey(key) + 8;
}

SDL_Keycode Typed(SDL_Keycode key) {
    const auto switched = s_Layout.find(key);
    return switched == s_Layout.end() ? key : switched->second;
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

/// SDL's events for strokes that are all in its queue, stamped from the server's clock on.
void PushAll(std::vector<Stroke> strokes, int millisecondsApart = 0) {
    for (Stroke& stroke : strokes) {
        stroke.time = s_Clock;
        s_Clock += static_cast<unsigned long>(millisecondsApart);
    }
    s_Clock += 1'000;  // a frame's events are handled before the next frame's come
    for (auto stroke = strokes.begin(); stroke != strokes.end(); ++stroke) {
        const unsigned code = CodeOf(stroke->key);
        SDL_SysWMmsg copy{};
        copy.subsystem = SDL_SYSWM_X11;
        XKeyEvent& server = copy.msg.x11.event.xkey;
        server.type = stroke->isPress ? KeyPress : KeyRelease;
        server.keycode = code;
        server.time = stroke->time;
        Push({.syswm = {.type = SDL_SYSWMEVENT, .msg = &copy}});

        // As SDL's X11 backend tells the server's auto-repeat: it measures in unsigned time, so only a later press.
        const auto repeats = [&](const Stroke& later) {
            return later.isPress && CodeOf(later.key) == code && later.time - stroke->time < 2;
        };
        if (!stroke->isPress && std::any_of(stroke + 1, strokes.end(), repeats)) continue;
        const SDL_Keycode typed = Typed(stroke->key);
        SDL_Event event{.key = {.type = static_cast<Uint32>(stroke->isPress ? SDL_KEYDOWN : SDL_KEYUP)}};
        event.key.state = stroke->isPress ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = stroke->isPress && s_Held.contains(code);
        event.key.keysym = {.scancode = SDL_GetScancodeFromKey(stroke->key), .sym = typed};
        Push(event);
        if (stroke->isPress) {
            s_Held.insert(code);
        } else {
            s_Held.erase(code);
        }

        if (stroke->text.empty()) continue;
        SDL_Event text{.text = {.type = SDL_TEXTINPUT}};
        std::string shown = stroke->text;
        if (typed != stroke->key) shown = static_cast<char>(typed);
        std::ranges::copy(shown, text.text.text);
        Push(text);
    }
}

}  // namespace

void Burst(const std::vector<std::string_view>& keys, int millisecondsApart) {
    std::vector<Stroke> strokes;
    for (const std::string_view key : keys) std::ranges::copy(StrokesOf(key), std::back_inserter(strokes));
    PushAll(std::move(strokes), millisecondsApart);
}

void Hold(std::string_view key, int repeats) {
    std::vector<Stroke> strokes = StrokesOf(key);
    const auto press = std::ranges::find_if(strokes, [](const Stroke& s) { return s.isPress && s.key != SDLK_LSHIFT; });
    strokes.insert(press + 1, repeats, *press);
    PushAll(std::move(strokes), 30);
}

void Press(std::string_view key) {
    std::vector<Stroke> strokes = StrokesOf(key);
    std::erase_if(strokes, [](const Stroke& stroke) { return !stroke.isPress; });
    PushAll(std::move(strokes));
}

void Release(std::string_view key) {
    std::vector<Stroke> strokes = StrokesOf(key);
    std::erase_if(strokes, &Stroke::isPress);
    PushAll(std::move(strokes));
}

SwitchedLayout::SwitchedLayout(const std::vector<std::pair<char, char>>& letters) {
    for (const auto [from, to] : letters) s_Layout[from] = to;
}

SwitchedLayout::~SwitchedLayout() {
    s_Layout.clear();
}

}  // namespace ServerKeys
