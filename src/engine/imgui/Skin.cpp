/*
 * Builds a Skin from a JSON asset. Load parses the text, then ReadSkin fills the standard styles
 * through a table of keys and members and appends the custom ones. Entries pass through Resolve,
 * which merges in what they inherit, before ReadStyle turns them into a Style. Bad input makes the
 * JSON library throw, which Load turns into a log line and a null result.
 */
#include "engine/imgui/Skin.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Kiln::Gui {
namespace {

using Json = nlohmann::json;

// A standard style without a row here would keep its defaults whatever the JSON says.
constexpr std::pair<const char*, Style Skin::*> kStandardStyles[] = {
    {"label", &Skin::label},
    {"box", &Skin::box},
    {"window", &Skin::window},
    {"button", &Skin::button},
    {"toggle", &Skin::toggle},
    {"textField", &Skin::textField},
    {"textArea", &Skin::textArea},
    {"slider", &Skin::slider},
    {"sliderThumb", &Skin::sliderThumb},
    {"horizontalBar", &Skin::horizontalBar},
    {"horizontalBarThumb", &Skin::horizontalBarThumb},
    {"verticalBar", &Skin::verticalBar},
    {"verticalBarThumb", &Skin::verticalBarThumb},
};

Color ReadColor(const Json& json, const char* key, Color fallback) {
    return Color::Parse(json.value(key, "")).value_or(fallback);
}

/// Given as [left, right, top, bottom].
Insets ReadInsets(const Json& json, const char* key) {
    // A missing key gives four zeros. An array of fewer than four numbers throws, and the whole
    // skin is then rejected.
    const auto sides = json.value(key, std::array<float, 4>{});
    return {sides[0], sides[1], sides[2], sides[3]};
}

Look ReadLook(const Json& json, const char* state, const Look& fallback) {
    const Json look = json.value(state, Json::object());
    return {ReadColor(look, "fill", fallback.fill), ReadColor(look, "text", fallback.text)};
}

/// An entry with a "like" key states only how it differs from that standard style.
Json Resolve(const Json& skin, const Json& entry) {
    if (!entry.contains("like")) return entry;
    // The base is resolved first, so chains work: an entry like "button", itself like "box",
    // starts from box, then takes button's changes, then its own. An unknown name throws.
    Json merged = Resolve(skin, skin.at(entry.at("like").get<std::string>()));
    // The merge reaches into nested objects, so a "hover" with only a fill keeps the base's hover
    // text. An array such as "margin" replaces the base's whole, and a null removes the inherited
    // value.
    merged.merge_patch(entry);
    return merged;
}

Style ReadStyle(const Json& json) {
    Style style;
    style.name = json.value("name", "");
    style.fontSize = json.value("fontSize", style.fontSize);
    const std::string align = json.value("align", "left");
    style.align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
    style.wordWrap = json.value("wordWrap", style.wordWrap);
    style.richText = json.value("richText", style.richText);
    style.margin = ReadInsets(json, "margin");
    style.padding = ReadInsets(json, "padding");
    style.overflow = ReadInsets(json, "overflow");
    style.fixedWidth = json.value("fixedWidth", style.fixedWidth);
    style.fixedHeight = json.value("fixedHeight", style.fixedHeight);
    style.stretch = json.value("stretch", style.stretch);
    style.rounding = json.value("rounding", style.rounding);
    style.checkBox = json.value("checkBox", style.checkBox);
    style.outline = ReadColor(json, "outline", style.outline);
    style.normal = ReadLook(json, "normal", style.normal);
    // The order matters, as each look falls back to one read before it. Given only "normal" and a
    // hover fill, pressed takes that fill too, while on looks like normal.
    style.hover = ReadLook(json, "hover", style.normal);
    style.pressed = ReadLook(json, "pressed", style.hover);
    style.on = ReadLook(json, "on", style.normal);
    return style;
}

Skin ReadSkin(const Json& json) {
    Skin skin;
    skin.font = json.value("font", "") == "monospace" ? Typeface::Monospace : Typeface::Regular;
    skin.selection = ReadColor(json, "selection", skin.selection);
    for (const auto& [key, member] : kStandardStyles) {
        if (json.contains(key)) skin.*member = ReadStyle(Resolve(json, json.at(key)));
    }
    for (const Json& entry : json.value("custom", Json::array()))
        skin.custom.push_back(ReadStyle(Resolve(json, entry)));
    return skin;
}

}  // namespace

std::shared_ptr<Skin> Skin::Load(std::string_view resourcePath) {
    const Result<std::string> text = Files::ReadText(Paths::Asset(std::string(resourcePath) + ".json"));
    if (!text) return nullptr;
    try {
        return std::make_shared<Skin>(ReadSkin(Json::parse(*text)));
    } catch (const Json::exception& error) {
        Log::Error("Skin: {} is malformed: {}", resourcePath, error.what());
        return nullptr;
    }
}

// The reference leads into the skin itself: a change to the fallback changes all labels, and
// adding to `custom` may invalidate a reference to a custom style.
Style& Skin::Find(std::string_view name) {
    const auto found = std::ranges::find(custom, name, &Style::name);
    return found == custom.end() ? label : *found;
}

}  // namespace Kiln::Gui
