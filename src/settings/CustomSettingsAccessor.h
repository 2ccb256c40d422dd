#pragma once

#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::ApplicationSettings {

/// A few settings as properties, for controls to bind to.
class CustomSettingsAccessor : public Kiln::Component {
public:
    static bool enableAutoFocus() { return CustomSettings::Settings().AutoFocus; }
    static void SetEnableAutoFocus(bool on) { Edit().AutoFocus = on; }
    static bool enableSnapGrid() { return CustomSettings::Settings().SnapToGrid; }
    static void SetEnableSnapGrid(bool on) { Edit().SnapToGrid = on; }
    static float SharePosX() { return CustomSettings::Settings().SharePosX; }
    static void SetSharePosX(float x) { Edit().SharePosX = x; }
    static float SharePosY() { return CustomSettings::Settings().SharePosY; }
    static void SetSharePosY(float y) { Edit().SharePosY = y; }

    static int atomPrimitiveSizeIndex() { return CustomSettings::Settings().AtomPrimitiveSizeIndex; }
    /// Clamps the index, and sets the scale of new shapes to that size.
    static void SetAtomPrimitiveSizeIndex(int index) {
        Edit().AtomPrimitiveSizeIndex = index;
        Edit().InitPrimitiveSizes();
    }
    static float atomPrimitiveFloatSizeIndex() { return static_cast<float>(atomPrimitiveSizeIndex()); }
    static void SetAtomPrimitiveFloatSizeIndex(float index) { SetAtomPrimitiveSizeIndex(static_cast<int>(index)); }

private:
    static CustomSettingsAsset& Edit() {
        if (CustomSettings* owner = CustomSettings::Instance()) owner->m_RequiresInspectorRefresh = true;
        return CustomSettings::Settings();
    }
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
