/*
 * Passes sharing and mail requests to the current platform, which must exist by then, and moves
 * each completion along with its request.
 */
#include "engine/platform/Sharing.h"

#include <utility>

#include "engine/platform/Platform.h"

namespace Kiln {

std::string_view ToString(ShareResult result) {
    switch (result) {
        case ShareResult::Closed: return "Closed";
        case ShareResult::Unavailable: return "Unavailable";
        case ShareResult::Failed: break;
    }
    // Reached by `Failed` and by a value outside the enum; without a default case, compilers can
    // warn of an unhandled enumerator.
    return "Failed";
}

bool Sharing::HasSheet() {
    return Platform::Current().HasShareSheet();
}

void Sharing::Show(const ShareSheet& sheet, Completion completion) {
    Platform::Current().ShowShareSheet(sheet, std::move(completion));
}

bool Sharing::CanSendMail() {
    return Platform::Current().CanSendMail();
}

void Sharing::Compose(const Mail& mail, Completion completion) {
    Platform::Current().ComposeMail(mail, std::move(completion));
}

}  // namespace Kiln
