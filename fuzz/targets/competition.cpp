#include "Fuzz.h"
#include "engine/platform/desktop/Window.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"

using Tarvanic::Orivale::Network::CompetitionInfo;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void Fuzz(std::string_view input) {
    static const Kiln::Window window{{.title = "Fuzz", .size = {64, 64}}};  // the settings measure the screen
    Kiln::CreateObject("Settings").AddComponent<CustomSettings>().m_BundleIdentityAsset.BundleVersion = "1.2.3";
    CustomSettings::LockdownAppInteraction(true);  // keeps the alerts, which need a screen, pending
    auto& competition = Kiln::CreateObject("Competition").AddComponent<CompetitionInfo>();
    competition.SetCurrentCompetitionInfo(input);
    competition.GetDaysleft();
    Require(!competition.m_CompetitionActive || competition.m_CompetitionHoursLeft >= 0,
            "an open competition has time left");
}

/// The window's driver leaves its globals behind when it is unloaded.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}
