/*
 * Changes scenes in two hops: LeaveFor stores the target in the settings and loads the in-between
 * scene, whose component sets the texture quality for the target and then loads it.
 */
#include "settings/shell/FreeMemoryScene.h"

#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "settings/device/ProjectCapabilities.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void FreeMemoryScene::LeaveFor(std::string sceneName) {
    // Stored before the load, because OnCreate and OnLateUpdate both read it.
    CustomSettings::Settings().NextSceneName = std::move(sceneName);
    CustomSettings::LockdownAppInteraction(true);
    Kiln::Scenes::Load(kSceneName);
}

void FreeMemoryScene::OnCreate() {
    Tarvanic::Orivale::ProjectCapabilities::SetDeviceTextureQualityForNextScene();
}

void FreeMemoryScene::OnLateUpdate() {
    Kiln::Scenes::Load(CustomSettings::Settings().NextSceneName);
}

void FreeMemoryScene::OnQuit() {
    CustomSettings::LockdownAppInteraction(true);
    // Reset ahead of the save, so that -1 is what gets saved.
    CustomSettings::Settings().LastSuccesfulHourCompCheck = -1;
    if (CustomSettings* settings = CustomSettings::Instance()) settings->SaveSettings("FreeMemoryScene");
}
