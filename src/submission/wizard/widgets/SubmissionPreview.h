#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {
class RawImage;
class RenderTexture;
}  // namespace Kiln
namespace Tarvanic::Orivale::IO {
class TrophyDesignExport;
}

namespace Orivale::Submission {

/// Renders the four views of the design, once, into the picture that the wizard shows and the entry carries.
class SubmissionPreview : public Kiln::Component {
public:
    /// Null in a scene without a design exporter.
    const std::shared_ptr<Kiln::RenderTexture>& PreviewRenderTexture() const { return m_PreviewRenderTexture; }
    void CreateDesignPreviewRenderTexture();

    Kiln::Ref<Kiln::RawImage> trophyPreviewImage;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Kiln::Ref<Tarvanic::Orivale::IO::TrophyDesignExport> trophyDesignExport;
    std::shared_ptr<Kiln::RenderTexture> m_PreviewRenderTexture;
};

}  // namespace Orivale::Submission
