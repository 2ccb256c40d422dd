/*
 * Declares the screenshot panel, which owns the uploader component for the length of an upload and
 * keeps the account and comment that go with it.
 */
#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/upload/ScreenshotUploader.h"
#include "devtools/upload/UploadAccount.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Uploads a picture of the app together with a comment and the capability report.
class DevPanel_Screenshot : public DevPanel_PanelBase {
public:
    DevPanel_Screenshot() : DevPanel_PanelBase("Screenshot Tool") {}

    void UploadScreenshot();
    void SaveScreenshot() {}

    Networking::UploadAccount m_Account;
    // Kept in the panel and not in the custom settings, unlike the URL and the contact.
    std::string m_Comment = "Enter a Comment";

private:
    void OnHide() override { CleanUp(); }
    void GUI_Content() override;
    void CleanUp();

    // Added by UploadScreenshot and destroyed by CleanUp.
    Kiln::Ref<Screenshots::ScreenshotUploader> m_ScreenshotUploader;
    bool m_ToggleUploadURL = false;
    bool m_ToggleContact = false;
    bool m_ToggleComment = false;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
