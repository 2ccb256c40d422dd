/*
 * Fills the gallery's two article pages and the popup that explains the way to an entry. The texts
 * come from asset files: `ReadArticles` cuts a file into articles, and `BuildArticleRows` lays
 * them out as cards. On a page, `BuildPage` takes the first article as the lead and hands back a
 * row that the caller fills with its link buttons, while the popup shows all its articles as
 * cards.
 */
#include "app/gallery/InfoPages.h"

#include <span>
#include <vector>

#include "app/kit/Dialogs.h"
#include "foundation/text/Text.h"
#include "ui/popups/GenericCallbackPopup.h"
#include "ui/widgets/OrivaleExternalLinks.h"

namespace Orivale::App {
namespace {

using namespace Kiln;
using namespace Theme;
using Links = Orivale3D::DesignStudio::OrivaleExternalLinks;

// Owns its strings, because the views they are made from point into a text that `ReadArticles`
// drops on return.
struct Article {
    std::string icon;
    std::string heading;
    std::string body;
};

/// An article is three lines of the file: its icon, its heading and its body. Empty lines are passed over.
std::vector<Article> ReadArticles(std::string_view name) {
    // `lines` holds views into this string, so it has to outlive them.
    const std::string text = AssetText(name);
    std::vector<std::string_view> lines = TarvanicStudios::Core::Text::Split(text, '\n');
    std::erase(lines, "");
    std::vector<Article> articles;
    // Takes whole groups of three: seven lines give two articles and the seventh is passed over,
    // and fewer than three give none. A line left out in the middle shifts everything after it. A
    // line with just a space in it is not empty and counts.
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        articles.push_back({std::string{lines[i]}, std::string{lines[i + 1]}, std::string{lines[i + 2]}});
    }
    return articles;
}

// A corner radius of half the size makes the badge round. At a size of 40 the glyph is 22.4.
void Badge(Widget parent, const std::string& icon, float size) {
    Glyph(Box(parent, "Badge").Size(size, size).Paint(kAccent.WithAlpha(0.14F), size / 2), icon, size * 0.56F, kAccent);
}

// `content` must already have a vertical layout group, whose spacing is reused between the cards
// of a row. `columns` must not be zero, as it divides.
void BuildArticleRows(Widget content, std::span<const Article> articles, int columns, const Color& cardColor) {
    const float gap = content.Get<VerticalLayoutGroup>().m_Spacing;
    std::optional<Widget> row;
    for (int i = 0; const Article& article : articles) {
        // True for the first article, so `row` is set before it is used. Seven articles in three
        // columns make rows of three, three and one.
        if (i++ % columns == 0) {
            row = Box(content, "Articles").Row(gap);
            row->Get<HorizontalLayoutGroup>().m_ExpandChildHeight = true;
        }
        const Widget card =
            Box(*row, article.heading).Grow().Paint(cardColor, kPanelRadius).Column(10, Padding::All(gap + 2));
        const Widget title = Box(card, "Heading").Row();
        Badge(title, article.icon, 40);
        Text(title, article.heading, TextStyle::Heading).Grow();
        Text(card, article.body, TextStyle::Muted);
    }
}

/// The file's first article leads the page. Returns the row beneath it, for the page's links.
Widget BuildPage(Widget content, std::string_view name, int columns) {
    const std::vector<Article> articles = ReadArticles(name);
    const Widget lead = Box(content, "Lead").Row(32, {.bottom = 8});
    const Widget words = Box(lead, "Words").Grow().Column(kGap);
    // With an empty file the page has no text but still gets its row of links. With one article
    // the span of the rest is empty and no cards are added.
    if (!articles.empty()) {
        Text(words, articles.front().heading, TextStyle::Title)->SetFontSize(columns > 2 ? 38 : 30);
        Text(words, articles.front().body);
        if (columns > 2) Badge(lead, articles.front().icon, 168);
        BuildArticleRows(content, std::span{articles}.subspan(1), columns, kPanel);
    }
    return Box(words, "Links").Row(kGap, {.top = 6});
}

}  // namespace

void BuildCompetitionPage(Widget content, int columns, std::function<void()> onStartDesigning) {
    const Widget links = BuildPage(content, "gallery/competition", columns);
    PushButton(links, "category", "start designing", ButtonStyle::Primary, std::move(onStartDesigning));
    PushButton(links, "open_in_new", "about the trophy", ButtonStyle::Secondary, Links::OpenOrivaleTrophyLink);
}

void BuildOrganisationPage(Widget content, int columns) {
    const Widget links = BuildPage(content, "gallery/organisation", columns);
    PushButton(links, "public", "visit our website", ButtonStyle::Primary, Links::OpenOrivaleLink);
    PushButton(links, "privacy_tip", "privacy policy", ButtonStyle::Secondary, Links::OpenPrivacyPolicy);

    const Widget social = Box(content, "Social").Row();
    Text(social, "Follow us", TextStyle::Heading).Grow();
    PushButton(social, "thumb_up", "facebook", ButtonStyle::Secondary, Links::OpenFaceBook);
    PushButton(social, "tag", "twitter", ButtonStyle::Secondary, Links::OpenTwitter);
    PushButton(social, "photo_camera", "instagram", ButtonStyle::Secondary, Links::OpenInstagram);
}

Blueprint DesignProcessPopup() {
    // The asset is read again each time the blueprint runs. The `Transform` it is given is
    // ignored.
    return [](Transform*) -> SceneObject& {
        const Overlay overlay = DialogOverlay("Design Process", {}, 800);
        auto& popup = overlay.canvas.Add<Tarvanic::Orivale::UI::GenericCallbackPopup>();
        popup.m_TargetPanel = overlay.all.Object();
        TitleBar(overlay.card, "From an idea to an entry");
        // The temporary vector lives until this call returns, which is long enough because the
        // labels are built within it.
        BuildArticleRows(overlay.card, ReadArticles("gallery/design-process"), 3, kRaised);
        PushButton(ButtonRow(overlay.card), "arrow_forward", "start building", ButtonStyle::Primary,
                   [&popup] { popup.ClosePopup(); });
        return popup.Object();
    };
}

}  // namespace Orivale::App
