/*
 * Exports the open design as OBJ and passes it on by mail, by the share sheet or into a folder.
 * The first two build an attachment in memory and put up an input blocker before the request goes
 * out; the completion they hand over takes the blocker down again. The local export writes
 * straight to disk and needs neither. The project is looked up once in OnCreate, so the share
 * methods rely on that having run.
 */
#include "designfiles/sharing/NativeSharingTrophyAsOBJ.h"

#include "designfiles/obj/ExportTrophyToObj.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "editor/project/TrophyProject.h"
#include "editor/strings/SharingLangStrings.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "ui/popups/MissingHelperNotice.h"

namespace Tarvanic::Orivale::IO {

namespace Strings = ::Orivale::LangaugeStrings::SharingLangStrings;

void NativeSharingTrophyAsOBJ::OnCreate() {
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
}

void NativeSharingTrophyAsOBJ::OnDisable() {
    DestroyUIBlocker();
}

std::string NativeSharingTrophyAsOBJ::BaseFileName(const TrophyProject& project) {
    return "OrivaleTrophy_" + project.CurrentTrophyFileName();
}

void NativeSharingTrophyAsOBJ::ShareTrophyAsObjViaMail() {
    std::optional<Kiln::Attachment> mesh = ExportAttachment();
    // Leaves before the blocker goes up: with no request sent, no completion would come to remove
    // it.
    if (!mesh) return;
    Kiln::Sharing::Compose({Strings::mailOBJFileSubject, Strings::mailOBJFileBody, std::move(*mesh)},
                           BlockUntilFinished("FinishedSharingBinaryViaMail"));
}

void NativeSharingTrophyAsOBJ::ShareTrophyAsOBJNativeSharing() {
    using enum Kiln::ShareTarget;
    std::optional<Kiln::Attachment> mesh = ExportAttachment();
    if (!mesh) return;
    // The sheet's anchor counts y from the opposite edge, so y is flipped: on a screen 1000 high,
    // a pointer at y 300 gives 700.
    const Kiln::Vector2 pointer = Kiln::Input::PointerPosition();
    Kiln::Sharing::Show({Strings::shareMessage(),
                         std::move(*mesh),
                         {Message, SocialFeed, Microblog, InstantMessenger},
                         {pointer.x, Kiln::Screen::Size().y - pointer.y}},
                        BlockUntilFinished("FinishedShareTrophyAsOBJNativeSharing"));
}

bool NativeSharingTrophyAsOBJ::ShareTrophyAsObjLocal() {
    return ExportTrophyToObj::ExportRootToFile(
        m_TrophyProject->GetCreationRoot(), ExportTrophyToFile::ConstructOBJFilePath(), BaseFileName(*m_TrophyProject));
}

std::optional<Kiln::Attachment> NativeSharingTrophyAsOBJ::ExportAttachment() const {
    const std::string name = BaseFileName(*m_TrophyProject);
    Kiln::Attachment mesh{name + ".obj", "application/octet-stream"};
    // The exporter also fills a material buffer, which is dropped here; the attachment carries the
    // mesh alone.
    std::vector<std::uint8_t> materials;
    if (!ExportTrophyToObj::ExportRootToBinary(m_TrophyProject->GetCreationRoot(), name, mesh.bytes, materials))
        return std::nullopt;
    return mesh;
}

Kiln::Sharing::Completion NativeSharingTrophyAsOBJ::BlockUntilFinished(const char* logName) {
    // A blocker that is still up is reused, so repeated requests don't stack several of them.
    if (!m_UIBlockerCanvasSceneObject) m_UIBlockerCanvasSceneObject = Kiln::Instantiate(m_UIBlockerCanvasBlueprint);
    // The component may be gone when the result arrives, hence the check of `self`. `logName` is
    // kept as a bare pointer, so pass a string literal.
    return [self = Kiln::Ref{this}, logName](Kiln::ShareResult result) {
        Kiln::Log::Warning("NativeSharingController - {}: {}", logName, Kiln::ToString(result));
        if (self) self->DestroyUIBlocker();
        if (result == Kiln::ShareResult::Unavailable) UI::ShowMissingHelper(UI::HelperProgram::Mail);
    };
}

void NativeSharingTrophyAsOBJ::DestroyUIBlocker() {
    // Clears the reference before destroying, so that a second call, from OnDisable or a late
    // completion, finds null and does nothing.
    if (m_UIBlockerCanvasSceneObject) Kiln::Destroy(*std::exchange(m_UIBlockerCanvasSceneObject, nullptr));
}

}  // namespace Tarvanic::Orivale::IO
