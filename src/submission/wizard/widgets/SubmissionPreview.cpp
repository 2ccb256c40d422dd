/*
 * Finds the scene's design exporter, has it render the design into a square texture, and shows
 * that texture in the preview image. The texture is shared, so another holder can keep it after
 * this component lets go.
 */
#include "submission/wizard/widgets/SubmissionPreview.h"

#include "designfiles/transfer/TrophyDesignExport.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace Orivale::Submission {

void SubmissionPreview::OnCreate() {
    trophyDesignExport = Kiln::FindComponent<Tarvanic::Orivale::IO::TrophyDesignExport>();
    // Without an exporter the texture stays null and the image is left as it was.
    if (!trophyDesignExport) return;
    CreateDesignPreviewRenderTexture();
    trophyPreviewImage->m_Texture = m_PreviewRenderTexture;
}

void SubmissionPreview::OnDestroy() {
    if (trophyPreviewImage) trophyPreviewImage->m_Texture = nullptr;
    m_PreviewRenderTexture = nullptr;
}

void SubmissionPreview::CreateDesignPreviewRenderTexture() {
    const auto& settings = TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
    const int dimension = settings.CapSubmissionSnapshotDimension;
    // Each call makes a new texture; OnCreate points the image at it afterwards.
    m_PreviewRenderTexture = std::make_shared<Kiln::RenderTexture>(
        Kiln::Vector2Int{dimension},
        Kiln::RenderTextureOptions{.depth = true, .samples = settings.CapSubmissionSnapshotAntiAlias});
    trophyDesignExport->RenderSubmissionImage(m_PreviewRenderTexture, dimension);
}

}  // namespace Orivale::Submission
