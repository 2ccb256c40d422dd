#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Kiln {

/// Destinations that a share sheet can be told to hide.
enum class ShareTarget { Message, Mail, SocialFeed, Microblog, InstantMessenger };

enum class ShareResult { Closed, Unavailable, Failed };
std::string_view ToString(ShareResult result);

struct Attachment {
    std::string fileName;
    std::string mimeType;
    std::vector<std::uint8_t> bytes;
};

struct ShareSheet {
    std::string text;
    Attachment attachment;
    std::vector<ShareTarget> hiddenTargets;
    Vector2 anchor{};  ///< Where a pop-over points, in pixels from the top left.
};

/// A plain-text mail for the user to address and send.
struct Mail {
    std::string subject;
    std::string body;
    Attachment attachment;
};

/// Hands content to other programs. A completion runs once, at the start of a later frame, so it should reach its
/// component through a `Ref`. Without a share sheet or a mail program the result is `Unavailable`.
namespace Sharing {

using Completion = std::function<void(ShareResult)>;

bool HasSheet();
/// The sheet takes a copy of what it shares, so the caller may let its own go at once.
void Show(const ShareSheet& sheet, Completion completion);
bool CanSendMail();
void Compose(const Mail& mail, Completion completion);

}  // namespace Sharing
}  // namespace Kiln
