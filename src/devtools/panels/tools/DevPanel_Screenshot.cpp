/*
 * Edits the upload settings in place and sends a screenshot with contact, comment and capability
 * report. An upload hides the panels, attaches a temporary uploader component, fills its web
 * request and starts the pixel read. The completion callback then shows the panels again and
 * destroys the uploader, and hiding the panel does the same.
 */
#include "devtools/panels/tools/DevPanel_Screenshot.h"

#include "devtools/diagnostics/KilnCapabilitiesInfo.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/scene/Scene.h"
#include "settings/Configuration.h"
#include "settings/CustomSettings.h"
#include "submission/network/WWWClient.h"

namespace TarvanicStudios::Features::DeveloperPanels {

using ApplicationSettings::CustomSettings;

void DevPanel_Screenshot::GUI_Content() {
    using namespace IMGUIWidgets;
    static const std::array<std::string, 2> kFormats{"PNG", "JPG"};
    auto& settings = CustomSettings::Settings();
    // The chosen index is what the upload later casts to an image format, so the captions must
    // keep the order of that enumeration.
    Grid("Upload Format", settings.ScreenShot_UploadFormat, kFormats, 2);
    SliderBar("Upload Quality", settings.ScreenShot_UploadQualityJPG, 1, 100);
    SliderBar("Supersize", settings.ScreenShot_SuperSize, 1, 4);
    SectionGap();
    TextEntryEdit("Upload URL", settings.ScreenShot_UploadURL, 256, m_ToggleUploadURL);
    TextEntryEdit("Upload Contact Email", settings.ScreenShot_Contact, 128, m_ToggleContact);
    TextEntryEdit("Upload Comment", m_Comment, 128, m_ToggleComment);
    SectionGap();
    if (ButtonOffset("Upload Screenshot")) UploadScreenshot();
    SectionGap();
    LabelInfoWrap(
        std::nullopt,
        "When you click upload Screenshot the UI will disappear and a screenshot of the actual scene will be taken.");
}

void DevPanel_Screenshot::UploadScreenshot() {
    const auto& settings = CustomSettings::Settings();
    // The address comes from the configuration, which is given the edited URL; the same result
    // serves both the identification and the upload.
    const std::string url = ::Configuration::Current().UploadAddress(settings.ScreenShot_UploadURL);
    // Hidden before the pixels are read, so that the panels are not in the picture.
    SetHiddenWithMenu(true);
    m_ScreenshotUploader = Object().AddComponent<Screenshots::ScreenshotUploader>();
    Networking::WWWClient& request = *m_ScreenshotUploader->m_WebRequestComp;
    // The identification and the form fields go onto the request before the read begins.
    m_Account.Identify(request, url);
    request.AddField("Contact", settings.ScreenShot_Contact);
    request.AddField("Comment", m_Comment);
    request.AddField("ApplicationInfo", Core::KilnSupport::KilnCapabilitiesInfo::ExportCapabilitiesToCSV());

    // The settings inspector can set any number here, and an unknown format would leave the panels hidden.
    const auto format = static_cast<Core::ImageFileFormat>(std::clamp(settings.ScreenShot_UploadFormat, 0, 2));
    // The callback ignores its result, so a failed upload restores the panels just as a successful
    // one does. It captures this panel by pointer, so the panel must outlive the upload.
    m_ScreenshotUploader->ReadPixelsActiveBegin(
        url, [this](bool, const std::string&) { CleanUp(); }, format, settings.ScreenShot_UploadQualityJPG);
}

void DevPanel_Screenshot::CleanUp() {
    SetHiddenWithMenu(false);
    // Hiding the panel also comes here, possibly with no upload ever started, hence the check.
    if (m_ScreenshotUploader) Kiln::Destroy(*m_ScreenshotUploader);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
