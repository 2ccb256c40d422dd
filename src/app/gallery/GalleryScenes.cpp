/*
 * Builds the five gallery scenes, which share one builder and take their measures from a table.
 * Each registered callback sets up the services and dialogs, then runs a GalleryBuilder that lays
 * a backdrop, a pager of five pages and a tab bar over one another. Three pages show grids of
 * designs and two show articles. While it goes, the builder fills lists on its controller, safe
 * area and pager components, and `GalleryPanelID` ties each tab to its page.
 */
#include "app/gallery/GalleryScenes.h"

#include <array>

#include "app/developer/DeveloperPanels.h"
#include "app/gallery/DesignGrid.h"
#include "app/gallery/InfoPages.h"
#include "app/kit/Dialogs.h"
#include "app/startup/Services.h"
#include "app/submission/Submission.h"
#include "designfiles/gallery/GalleryPanel.h"
#include "designfiles/gallery/GallerySafeArea.h"
#include "designfiles/gallery/GallerySceneController.h"
#include "designfiles/gallery/TrophyGallery.h"
#include "designfiles/sharing/NativeSharingController.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "editor/tools/EnumEventAssets.h"
#include "engine/platform/Device.h"
#include "ui/gallery/HorizontalScrollSwipeSnap.h"
#include "ui/gallery/NestedScrollRect.h"
#include "ui/layout/UISafeAreaController.h"

namespace Orivale::App {
namespace {

using namespace Kiln;
using namespace Theme;
using namespace Tarvanic::Orivale::Gallery;
namespace UI = Tarvanic::Orivale::UI;
namespace IO = Tarvanic::Orivale::IO;

struct GalleryLayout {
    const char* sceneName;
    /// The screen's width in canvas units: the fewer, the larger everything is.
    float width;
    // Also decides how an article page opens: above two columns, `BuildPage` uses a larger title
    // and adds a big badge.
    int textColumns;
    /// Has room for the brand and icons in the tab bar, and for a title over each grid.
    bool isRoomy;
};

// The scene callbacks and the builder keep references to these entries, so the table has to live
// as long as the program.
constexpr std::array<GalleryLayout, 5> kLayouts{{
    {"GalleryCached_DeviceLarge", 1280, 3, true},
    {"GalleryCached_DeviceMedium40", 1080, 3, false},
    {"GalleryCached_DeviceMedium48", 980, 2, false},
    {"GalleryCached_DeviceSmallTwoColumn", 880, 2, false},
    {"GalleryCached_DeviceSmallOneColumn", 840, 1, false},
}};

// The label does three jobs: it is the tab's text, it goes into the event that `JumpToPanel`
// receives, and it names the page's object. The size of `kTabs` is written out, so a forgotten
// entry would compile and leave null pointers here.
struct Tab {
    const char* icon;
    const char* label;
};
/// By `GalleryPanelID`.
constexpr std::array<Tab, 5> kTabs{{{"category", "my designs"},
                                    {"collections", "gallery"},
                                    {"star", "finalists"},
                                    {"emoji_events", "shape the cup"},
                                    {"info", "the orivale"}}};

constexpr float kSide = GallerySafeArea::kMinimumMargin;

class GalleryBuilder {
public:
    // `MenuCanvas` already runs in this list, for `m_Pages`, and it reads `m_Layout` and appends
    // to `m_Controller`. Both must therefore be initialised before `m_Pages`, and `m_Pager` after
    // it.
    explicit GalleryBuilder(const GalleryLayout& layout)
        : m_Layout(layout),
          m_Root(CreateObject("Gallery")),
          m_Controller(m_Root.AddComponent<GallerySceneController>()),
          m_SafeArea(m_Root.AddComponent<GallerySafeArea>()),
          m_Pages(Box(MenuCanvas("Pages", Order::kScreen), "Pager").Stretch().Fill(Colors::kClear)),
          m_Pager(m_Pages.Add<UI::HorizontalScrollSwipeSnap>()) {}

    void Build() {
        m_Root.AddComponent<UI::Layout::UISafeAreaController>();
        m_Root.AddComponent<IO::NativeSharingController>().m_UIBlockerCanvasBlueprint = InputShield();
        m_Controller.m_DesignProcessPopupBlueprint = DesignProcessPopup();
        // One step below the pages' canvas, whose own fill is clear, so this colour shows behind
        // them all.
        Box(ScreenCanvas("Backdrop", Order::kScreen - 1), "Backdrop").Stretch().Paint(kBackground);
        BuildTabBar();

        using namespace IO::ExportTrophyToFile;
        TrophyGallery& mine = GridPage(GalleryPanelID::MyDesigns, kMyTrophiesFolder, "My designs",
                                       "Tap a design to carry on with it. Press and hold to duplicate or delete it.");
        // Set on this grid alone, and after `BuildDesignGrid` has returned; the other two grids
        // keep the defaults.
        mine.m_AddDefaultNewTrophyCard = mine.m_AllowSubOptions = true;
        GridPage(GalleryPanelID::Gallery, kExampleTrophiesFolder, "Gallery",
                 "See what sixteen shapes can do. Tap a trophy to turn it around and look closer.");
        GridPage(GalleryPanelID::Finalists, kShortlistFolder, "Finalists",
                 "The designs on the judges' shortlist. Yours could be next.");
        // The callback captures the pager component and not `this`, because the builder is a
        // temporary that is gone by the time anyone presses the button.
        BuildCompetitionPage(TextPage(GalleryPanelID::ShapeTheCup), m_Layout.textColumns,
                             [&pager = m_Pager] { pager.JumpToPanel(GalleryPanelID::MyDesigns); });
        BuildOrganisationPage(TextPage(GalleryPanelID::TheOrivale), m_Layout.textColumns);
    }

private:
    // In canvas units. The bar, the headers and the scroll views all measure from this value, so a
    // page's content starts where the bar ends.
    float BarHeight() const { return m_Layout.isRoomy ? 80 : 60; }

    // Makes a top-level canvas scaled to the layout's width and lists it with the controller. The
    // canvases inside the pages are made in `Page` and are not listed.
    Widget MenuCanvas(std::string name, int sortOrder) {
        const Widget canvas = CreateObject(std::move(name));
        canvas.Frame();
        canvas.Add<Canvas>().m_SortOrder = sortOrder;
        auto& scaler = canvas.Add<CanvasScaler>();
        scaler.m_Mode = CanvasScaler::Mode::ScaleWithScreenSize;
        scaler.m_ReferenceResolution = {m_Layout.width, m_Layout.width};  // only the width is matched
        m_Controller.m_MenuCanvases.emplace_back(canvas.Get<Canvas>());
        return canvas;
    }

    /// A strip along the top of `parent`, inside the safe area.
    Widget SafeStrip(Widget parent, std::string name, float top, float height) {
        const Widget strip = Box(parent, std::move(name)).Anchor({0, 1}, {1, 1});
        // Offsets count down from the parent's top edge: a top of 80 and a height of 100 give a
        // strip from -80 to -180.
        strip.Frame().SetOffsets({kSide, -top - height}, {-kSide, -top});
        m_SafeArea.m_SafeAreaRectforms.emplace_back(strip.Frame());
        return strip;
    }

    void BuildTabBar() {
        const Widget bar = Box(MenuCanvas("Tab Bar", Order::kNavigation), "Bar").Anchor({0, 1}, {1, 1}).Fill(kPanel);
        bar.Frame().SetOffsets({0, -BarHeight()}, {0, 0});
        const Widget row = SafeStrip(bar, "Tabs", 0, BarHeight()).Row(6);
        if (m_Layout.isRoomy) {
            const Widget brand = Box(row, "Brand").Row().Grow(1.5F);
            Glyph(Box(brand, "Emblem").Size(44, 44).Paint(kAccent, 22), "emoji_events", 28, kBackground);
            Text(brand, "Orivale", TextStyle::Title);
        }
        // The counter supplies the panel id, so the order of `kTabs` must follow the enum: the
        // first tab jumps to panel 0, the fifth to panel 4.
        for (int page = 0; const Tab& tab : kTabs) {
            const ::Orivale::EnumEventAssets::EnumEventAsset_GalleryPanel target{GalleryPanelID{page++}, tab.label};
            const auto pip = PushButton(row, m_Layout.isRoomy ? tab.icon : "", tab.label, ButtonStyle::Plain,
                                        [&pager = m_Pager, target] { pager.JumpToPanel(target); });
            pip.Grow().Row(8, {}, Alignment::kMiddleCenter);
            // The pips are added in tab order, one for each page.
            m_Pager.m_ButtonPips.emplace_back(*pip);
        }
    }

    // Adds an empty page to the pager. An id without an entry in `kTabs` makes `at` throw. `Build`
    // creates the pages in the same order as the tabs.
    Widget Page(GalleryPanelID id) const {
        const char* name = kTabs.at(static_cast<std::size_t>(id)).label;
        const Widget canvas = Box(m_Pages, "Page Canvas").Stretch();
        canvas.Add<Canvas>();
        const Widget page = Box(canvas, std::string{name} + " page");
        page.Frame().SetPivot({0, 0});
        page.Stretch().Add<GalleryPanel>().galleryPanelID = id;
        return page;
    }

    // Fills the page from `top` down. The view is handed the pager's transform as its parent,
    // since it sits inside something that scrolls too.
    UI::NestedScrollRect& PageScrollView(Widget page, float top) {
        const Widget frame = Box(page, "Scroll View").Stretch({.top = top});
        m_SafeArea.m_ScrollViewRectforms.emplace_back(frame.Frame());
        auto& view = frame.Add<UI::NestedScrollRect>();
        view.m_TargetParentTransform = m_Pages.Object().Transform();
        view.m_AutoHideScrollHandle = Device::Current().IsMobile();
        return view;
    }

    TrophyGallery& GridPage(GalleryPanelID id, std::string folder, std::string title, std::string hint) {
        // In a roomy layout the header runs from 80 to 180 and the grid starts at 180; in the
        // others it runs from 60 to 100 and the grid starts at 100. Without the title, 40 units
        // are enough for the hint.
        const float headerHeight = m_Layout.isRoomy ? 100 : 40;
        const Widget page = Page(id);
        const Widget header =
            SafeStrip(page, "Header", BarHeight(), headerHeight).Column(2, {}, Alignment::kMiddleLeft);
        if (m_Layout.isRoomy) Text(header, std::move(title), TextStyle::Title);
        Text(header, std::move(hint), TextStyle::Muted);
        return BuildDesignGrid(PageScrollView(page, BarHeight() + headerHeight), std::move(folder));
    }

    Widget TextPage(GalleryPanelID id) {
        const float gap = m_Layout.isRoomy ? 20 : 14;
        // There is no header here, so the scroll view begins right under the bar. The space above
        // and below the text is 30 units in a roomy layout and 21 in the others.
        return ScrollContent(PageScrollView(Page(id), BarHeight()), gap,
                             {.left = kSide, .right = kSide, .top = gap * 1.5F, .bottom = gap * 1.5F});
    }

    // The members are initialised in this order, whatever order the constructor's list has.
    const GalleryLayout& m_Layout;
    SceneObject& m_Root;
    GallerySceneController& m_Controller;
    GallerySafeArea& m_SafeArea;
    Widget m_Pages;
    UI::HorizontalScrollSwipeSnap& m_Pager;
};

}  // namespace

void RegisterGalleryScenes() {
    for (const GalleryLayout& layout : kLayouts) {
        // `layout` refers to an entry of `kLayouts` and not to a loop copy, so capturing it by
        // reference still holds after the loop has ended.
        Scenes::Register(layout.sceneName, [&layout] {
            BuildServices();
            BuildCompetitionStatus();
            BuildDialogController();
            GalleryBuilder{layout}.Build();
            BuildDeveloperPanels();
        });
    }
}

}  // namespace Orivale::App
