/*
 * Drives the design gallery as a user would, with taps, long presses and drags, and checks cards,
 * thumbnails, pages and files on disk. The helpers look cards and pages up afresh at each call, so
 * they stay right after a delete or a page turn. Imports, scrolls and scene changes take frames,
 * so a test lets time run with Skip, Wait or WaitUntil before it checks their result.
 */
#include <gmock/gmock.h>

#include "designfiles/gallery/GalleryPanel.h"
#include "designfiles/gallery/TrophyGallery.h"
#include "designfiles/sharing/NativeSharingController.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "submission/competition/CompetitionInfo.h"
#include "support/GalleryApp.h"
#include "ui/gallery/HorizontalScrollSwipeSnap.h"
#include "ui/gallery/NestedScrollRect.h"

namespace {

using namespace Kiln;
using namespace Tarvanic::Orivale;
using namespace Tarvanic::Orivale::Gallery;
using IO::eImportErrors;
using testing::ElementsAre;

// Counts the new-design card too, which heads the user's own page, so a folder with one file gives
// two titles.
std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const GalleryApp::Card* card : GalleryApp::Cards()) titles.push_back(card->Title());
    return titles;
}

std::vector<GalleryPanelID> PagesShown() {
    std::vector<GalleryPanelID> pages;
    for (const GalleryPanel* page : FindComponents<GalleryPanel>()) pages.push_back(page->galleryPanelID);
    return pages;
}

/// Whether every design's card in or near the viewport shows its thumbnail, and no other does.
bool JustTheNearCardsHavePictures() {
    const auto& gallery = *FindComponent<TrophyGallery>();
    const std::vector<GalleryApp::Card*> cards = GalleryApp::Cards();
    // Begins at the second card because the first one starts a new design and stands for no file.
    // Cards() must not be empty here, as begin() + 1 would pass the end.
    return std::all_of(cards.begin() + 1, cards.end(), [&](const GalleryApp::Card* card) {
        return gallery.IsRectInViewport(card->Frame()) == (card->m_ThumbnailRawImage->m_Texture.Get() != nullptr);
    });
}

// card counts from 0, the new-design card, so 1 is the first file. The position is read once, so
// the release lands where the press did even if the card has moved meanwhile.
void Hold(GalleryApp& app, int card) {
    const Vector2 position = GalleryApp::CentreOf(GalleryApp::Cards().at(static_cast<std::size_t>(card))->Object());
    TestApp::Press(position);
    app.Wait(0.7);
    TestApp::Release(position);
    app.Skip();
}

TEST(Gallery, ListsFilesNewestFirstAndOpensOnlyRealDesigns) {
    GalleryApp app;
    app.AddFile("notes.txt", {1, 2, 3});
    app.AddFile("broken.obz", {1, 2, 3});
    app.AddFile("cup.obz");
    app.OpenGallery();
    const std::string gallery = Scenes::Current();
    EXPECT_THAT(Titles(), ElementsAre("start new design", "notes", "broken", "cup"));
    EXPECT_FALSE(app.Settings().AppInteractionIsLocked);

    ASSERT_TRUE(app.WaitUntil([] { return FindByName("cup"); }));
    EXPECT_EQ(app.CountLogged("Preview Import Failed"), 2);
    const GalleryApp::Card& cup = *GalleryApp::Cards().back();
    // The texture needs at least one pixel for each screen pixel but fewer than two: a card 100
    // wide takes a texture from 100 to 199 wide.
    EXPECT_THAT(cup.m_ThumbnailRawImage->m_Texture->Width() / cup.Frame().ScreenRect().width,
                testing::AllOf(testing::Ge(1), testing::Lt(2)));
    app.TapOn("broken");
    app.Wait(1);
    EXPECT_EQ(Scenes::Current(), gallery);

    app.TapOn("cup");
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::Current() == "Designer" && GalleryApp::Atoms().size() == 12; }));
}

TEST(Gallery, ANewDesignWaitsForTheProcessPopupWhileTheCompetitionIsOpen) {
    GalleryApp app;
    app.OpenGallery();
    const std::string gallery = Scenes::Current();
    Network::CompetitionInfo::Instance()->m_CompetitionActive = true;
    app.TapOn("start new design");
    app.Wait(1);
    EXPECT_EQ(Scenes::Current(), gallery);
    EXPECT_TRUE(app.Settings().AppInteractionIsLocked);

    app.TapOn("start building");
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::Current() == "Designer"; }));
}

TEST(Gallery, ALongPressDuplicatesSharesAndDeletesAfterAsking) {
    GalleryApp app;
    const std::filesystem::path file = app.AddFile("cup.obz");
    app.Settings().EnableGalleryShareMode = true;
    app.OpenGallery();

    Hold(app, 1);
    app.TapOn("Share");
    EXPECT_EQ(app.Platform().m_Mails.size(), 1U);
    Hold(app, 1);
    app.TapOn("Duplicate");
    ASSERT_EQ(Titles().size(), 3U);

    // The copy may be listed before or after its source, so the source is found by its title.
    // Cancelling deletes nothing, so the index holds for both rounds below.
    const int original = Titles()[1] == "cup" ? 1 : 2;
    for (const char* answer : {"cancel", "confirm"}) {
        // In the second round this proves that cancelling left the file alone.
        EXPECT_TRUE(exists(file));
        Hold(app, original);
        app.TapOn("Delete");
        app.TapOn(answer);
        app.Wait(0.5);
    }
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(Titles().size(), 2U);
}

TEST(Gallery, EmptyingTheGridAndReleasingASharedPictureFreeWhatNothingHolds) {
    GalleryApp app;
    app.AddFile("cup.obz");
    app.OpenGallery();
    // The shared pointer ends with the statement, so the weak pointer stays valid only while the
    // pool keeps the idle texture.
    const auto idleTexture = [] { return std::weak_ptr<RenderTexture>(RenderTexture::Temporary({37, 41})); };
    for (const auto& release : std::initializer_list<std::function<void()>>{
             [] { FindComponent<TrophyGallery>()->DepopulateGallery(); },
             [] { FindComponent<IO::NativeSharingController>()->ReleaseMemory(); }}) {
        const std::weak_ptr<RenderTexture> pooled = idleTexture();
        // Without this, a texture that was never pooled would let the last check pass whatever
        // release does.
        ASSERT_FALSE(pooled.expired());
        release();
        EXPECT_TRUE(pooled.expired());
    }
}

TEST(Gallery, EveryLayoutShowsAllItsNearThumbnailsWithinTheSmallestCache) {
    GalleryApp app{Device::Phone(), {800, 600}};
    app.AddDesigns(40);
    for (const std::string& scene : Scenes::Names()) {
        if (!scene.starts_with("GalleryCached")) continue;
        SCOPED_TRACE(scene);
        app.OpenGallery(scene);
        app.Settings().CapGalleryMaxPreviewCache = 16;
        app.Settings().ThumbnailImporterFrameDelay = 0;
        FindComponent<TrophyGallery>()->ConstructGallery();
        for (const float position : {1.0F, 0.5F, 0.45F}) {
            FindComponent<UI::NestedScrollRect>()->SetNormalizedPosition(Axis::Vertical, position);
            EXPECT_TRUE(app.WaitUntil(JustTheNearCardsHavePictures, 2));
        }
        EXPECT_LE(FindComponent<TrophyThumbnailImporter>()->CachedPreviews().size(), 16U);
    }
}

TEST(Gallery, TheImporterPacesItsReadsAndFreesTheOldestReleasedThumbnail) {
    GalleryApp app;
    std::vector<std::string> files;
    for (const char* name : {"a.obz", "b.obz", "c.obz", "d.obz", "e.obz"}) files.push_back(app.AddFile(name));
    app.BuildScene([] { CreateObject("Importer").AddComponent<TrophyThumbnailImporter>(); });
    app.Settings().CapGalleryMaxPreviewCache = 3;
    auto& importer = *FindComponent<TrophyThumbnailImporter>();
    std::string answers;
    const auto note = [&](const auto& data) { answers += std::filesystem::path{data.m_Path}.stem(); };
    for (const std::string& file : files) importer.RequestPreviewImage(file, note);
    // a is asked for twice before it is read and must be answered once; d is dropped while it
    // still waits, so it never shows up in answers.
    importer.RequestPreviewImage(files[0], note);
    importer.MarkPreviewImageUnused(files[3]);

    app.Skip(5);
    EXPECT_EQ(answers, "");
    app.Skip(6);
    EXPECT_EQ(answers, "ab");
    app.Skip(30);
    EXPECT_EQ(answers, "abc") << "every cached thumbnail is in use";

    // c is released before b, yet b, the earlier one to be read, makes room for e. Asking for c
    // then gets an answer at once from the cache, while b has to be read again and adds nothing
    // yet: abc, e, c.
    importer.MarkPreviewImageUnused(files[2]);
    importer.MarkPreviewImageUnused(files[1]);
    app.Skip(5);
    importer.RequestPreviewImage(files[2], note);
    importer.RequestPreviewImage(files[1], note);
    EXPECT_EQ(answers, "abcec");
}

TEST(Gallery, SwipesTurnThePagesAndVerticalDragsScrollThem) {
    GalleryApp app{Device::Desktop(), {1280, 800}};
    app.AddDesigns(30);
    app.OpenGallery();
    auto& pager = *FindComponent<UI::HorizontalScrollSwipeSnap>();
    const auto& view = *FindComponent<UI::NestedScrollRect>();
    const auto drag = [&](Vector2 by, int frames) {
        app.Drag({700, 200}, Vector2{700, 200} + by, frames);
        EXPECT_TRUE(app.WaitUntil([&] { return !pager.IsScrolling(); }));
    };

    // 500 of 1280 is short of the half, 640, and 90 frames make it slow, so the page slides back.
    // The same distance in 4 frames turns the page further down.
    drag({-500, 40}, 90);
    EXPECT_THAT(PagesShown(), ElementsAre(GalleryPanelID::MyDesigns)) << "slow and less than half-way";
    drag({500, 0}, 4);
    EXPECT_THAT(PagesShown(), ElementsAre(GalleryPanelID::MyDesigns)) << "there is no page before the first";
    // The 40 of vertical movement in the first drag must not have scrolled the list, which rests
    // at 1, its top.
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
    drag({40, 300}, 10);
    EXPECT_LT(view.NormalizedPosition().y, 0.9F);
    drag({-500, 0}, 4);
    EXPECT_THAT(PagesShown(), ElementsAre(GalleryPanelID::Gallery));

    pager.JumpToPanel(5);
    pager.JumpToPanel(GalleryPanelID{9});
    EXPECT_FALSE(pager.IsScrolling());

    app.TapOn("the orivale");
    ASSERT_TRUE(app.WaitUntil([&] { return !pager.IsScrolling(); }));
    // Resizing on a page other than the first shows whether the pager fits its offset to the new
    // width: the panel must again span 0 to 900.
    app.Resize({900, 600});
    app.Skip(2);
    ASSERT_THAT(PagesShown(), ElementsAre(GalleryPanelID::TheOrivale));
    EXPECT_NEAR(FindComponent<GalleryPanel>()->RectTransfrom().ScreenRect().x, 0, 0.5);
    EXPECT_NEAR(FindComponent<GalleryPanel>()->RectTransfrom().ScreenRect().XMax(), 900, 0.5);
}

// The chosen tab's label is bolder, and so wider, than the others: the bar must show what a fresh draw after a resize
// shows.
TEST(Gallery, EachTabTappedLeavesTheBarAsAFreshDrawShowsIt) {
    const struct {
        const char* name;
        Device device;
        Vector2Int size;
    } devices[] = {{"desktop", Device::Desktop(), {1280, 800}}, {"phone", Device::Phone(), {1280, 600}}};
    for (const auto& [name, device, size] : devices) {
        SCOPED_TRACE(name);
        GalleryApp app{device, size};
        app.OpenGallery();
        const auto& pager = *FindComponent<UI::HorizontalScrollSwipeSnap>();
        for (const char* tab : {"shape the cup", "the orivale", "finalists", "my designs"}) {
            SCOPED_TRACE(tab);
            app.TapOn(tab);
            ASSERT_TRUE(app.WaitUntil([&] { return !pager.IsScrolling(); }));
            app.Play(4);
            const Bitmap shown = app.Screenshot();
            // Going one smaller in each direction and then back changes the size twice and ends
            // where it began, so both pictures can be compared pixel for pixel.
            app.Resize(size - 1);
            app.Resize(size);
            EXPECT_TRUE(app.Screenshot().rgba == shown.rgba);
        }
    }
}

TEST(Gallery, TheShippedDesignsAllHavePicturesAndOpen) {
    GalleryApp app;
    app.Settings().LastTrophyProjectFileName.clear();
    app.Settings().ThumbnailImporterFrameDelay = 0;
    app.Launch();
    ASSERT_TRUE(app.WaitUntil([] { return !GalleryApp::Cards().empty(); }));
    for (const auto& [tab, count] : {std::pair{"gallery", 9}, {"finalists", 6}}) {
        app.TapOn(tab);
        // The exact count keeps the cards of the page before from passing: nine loaded gallery
        // cards do not satisfy the six wanted for finalists. These pages have no new-design card,
        // so each card must import.
        EXPECT_TRUE(app.WaitUntil([wanted = count] {
            const std::vector<GalleryApp::Card*> cards = GalleryApp::Cards();
            return std::ssize(cards) == wanted &&
                   std::ranges::count(cards, eImportErrors::Success, &GalleryApp::Card::FileResult) == wanted;
        })) << tab;
    }
    app.TapOn("03_knot");
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::Current() == "Designer" && GalleryApp::Atoms().size() > 80; }));
}

TEST(Gallery, CardsKeepClearOfANotchOnBothSides) {
    Device phone = Device::Phone();
    phone.insets.left = 0.15F;
    GalleryApp app{phone, {800, 400}};
    app.AddDesigns(4);
    app.OpenGallery();
    // The left inset is 0.15 of 800, which is 120, and the right edge gives up the same: 800 - 120
    // = 680, with 0.5 for rounding.
    EXPECT_NEAR(GalleryApp::Cards().front()->Frame().ScreenRect().x, 120, 0.5);
    for (const GalleryApp::Card* card : GalleryApp::Cards()) EXPECT_LE(card->Frame().ScreenRect().XMax(), 680.5F);
}

}  // namespace
