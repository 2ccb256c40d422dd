#pragma once

/// The components that must be created and updated before or after the others, which run at 0.
namespace ExecutionIndex {

inline constexpr int kCustomLogging = -9990;
inline constexpr int kCustomSettings = -9950;
inline constexpr int kApplicationRemoveUnusedAssets = -9900;
inline constexpr int kGallerySceneController = -9821;
inline constexpr int kApplicationStartUp = -9820;
inline constexpr int kPanelSharingCameraBlocker = -9810;
inline constexpr int kCompetitionInfo = -9800;
inline constexpr int kDevPanelSystemManager = -9500;
inline constexpr int kEnvironmentManager = -60;
inline constexpr int kTrophyProject = 5000;
inline constexpr int kDevPanel_Menu = 9700;

}  // namespace ExecutionIndex
