/*
 * Reads an address from the current configuration on each call and hands it to the platform
 * through one shared helper.
 */
#include "ui/widgets/OrivaleExternalLinks.h"

#include "engine/platform/Platform.h"
#include "settings/Configuration.h"
#include "ui/popups/MissingHelperNotice.h"

namespace Orivale3D::DesignStudio {

namespace {

// The outcome arrives in a callback, which shows the missing browser notice on failure; the caller
// is told nothing.
void Open(const std::string& address) {
    using namespace Tarvanic::Orivale::UI;
    Kiln::Platform::Current().OpenUrl(address, [](bool opened) {
        if (!opened) ShowMissingHelper(HelperProgram::Browser);
    });
}

}  // namespace

void OrivaleExternalLinks::OpenFaceBook() {
    Open(Configuration::Current().facebookPage);
}

void OrivaleExternalLinks::OpenTwitter() {
    Open(Configuration::Current().twitterPage);
}

void OrivaleExternalLinks::OpenInstagram() {
    Open(Configuration::Current().instagramPage);
}

void OrivaleExternalLinks::OpenOrivaleLink() {
    // The paths bring their own slash, so the configured webSite has to end without one.
    Open(Configuration::Current().webSite + "/");
}

void OrivaleExternalLinks::OpenOrivaleTrophyLink() {
    Open(Configuration::Current().webSite + "/trophy");
}

void OrivaleExternalLinks::OpenPrivacyPolicy() {
    Open(Configuration::Current().webSite + "/privacy-policy");
}

}  // namespace Orivale3D::DesignStudio
