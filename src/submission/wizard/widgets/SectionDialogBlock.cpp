/*
 * Makes text blocks from a blueprint and decides where a sprite tag at the front of the text is
 * shown. SetContent parses the tag; if the block has an icon and the label's format has a sprite
 * of that number, the icon takes the sprite and the label the rest of the text. Otherwise the
 * label gets the text whole.
 */
#include "submission/wizard/widgets/SectionDialogBlock.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Orivale::Submission {
namespace {

struct LeadingSprite {
    std::size_t number;
    // A view into the parsed text, so it is valid only as long as that text is.
    std::string_view text;
};

/// Takes "<sprite=N>" off the front of a text, and the indent that runs from right after it to the end.
std::optional<LeadingSprite> SplitLeadingSprite(std::string_view content) {
    constexpr std::string_view kSprite = "<sprite=";
    constexpr std::string_view kIndent = "<indent=";
    constexpr std::string_view kIndentEnd = "</indent>";
    const std::size_t close = content.find('>');
    if (!content.starts_with(kSprite) || close == std::string_view::npos) return {};
    std::size_t number = 0;
    const std::string_view digits = content.substr(kSprite.size(), close - kSprite.size());
    const char* const last = digits.data() + digits.size();
    // The number must fill the tag: "<sprite=12>" gives 12, while "<sprite=>" and "<sprite=1x>"
    // count as no leading sprite.
    if (const auto [end, error] = std::from_chars(digits.data(), last, number); error != std::errc{} || end != last)
        return {};

    std::string_view text = content.substr(close + 1);
    // The indent goes only if its end tag closes the text: "<sprite=2><indent=5%>Hi</indent>"
    // gives 2 and "Hi".
    if (text.starts_with(kIndent) && text.ends_with(kIndentEnd) && text.find('>') != std::string_view::npos) {
        text = text.substr(text.find('>') + 1);
        text.remove_suffix(kIndentEnd.size());
    }
    return LeadingSprite{number, text};
}

}  // namespace

Kiln::SceneObject& SectionDialogBlock::CreateInstance(const Kiln::Blueprint& blueprint, Kiln::Transform* parent,
                                                      std::string content) {
    Kiln::SceneObject& block = Kiln::Instantiate(blueprint, parent);
    block.GetComponent<SectionDialogBlock>()->SetContent(std::move(content));
    return block;
}

void SectionDialogBlock::SetContent(std::string content) {
    const std::vector<std::string>& sprites = textContent->m_Format->sprites;
    const std::optional<LeadingSprite> lead = icon ? SplitLeadingSprite(content) : std::nullopt;
    // A number past the end, or one whose entry is empty, leaves the tag in the label's text.
    const bool showsIcon = lead && lead->number < sprites.size() && !sprites[lead->number].empty();
    if (icon) icon->Object().SetActive(showsIcon);
    if (!showsIcon) return textContent->SetText(std::move(content));

    icon->m_Icon = sprites[lead->number];
    icon->m_Color = lead->number < iconColors.size() ? iconColors[lead->number] : textContent->m_Color.Get();
    textContent->SetText(std::string{lead->text});
}

}  // namespace Orivale::Submission
