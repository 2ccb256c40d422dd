/*
 * Turns the command line into Options, or into a failure that says what is wrong. Parse walks the
 * arguments once, taking a name and, where the option needs one, the value after it. The window's
 * size is settled only after the last argument, because --size and --device both bear on it.
 */
#include "app/Options.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/desktop/Window.h"

namespace Orivale::App {
namespace {

using Kiln::Status;
using Kiln::Vector2Int;

constexpr int kLongestSide = 8192;
constexpr Vector2Int kPhoneSize{1280, 600};

std::optional<Vector2Int> ParseSize(std::string_view text) {
    Vector2Int size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // For 1280x800 the first number ends at the x and the second at the end of the text. 1280
    // alone has no x, and 1280x800px has letters left over, so both are refused.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return std::nullopt;
    // A size outside the range is refused, not trimmed: 9000x800 clamps to 8192x800, which differs
    // from what was asked.
    return glm::clamp(size, Kiln::Window::kLeastSize, Vector2Int{kLongestSide}) == size ? std::optional{size}
                                                                                        : std::nullopt;
}

}  // namespace

Kiln::Result<Options> Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    std::optional<Vector2Int> size;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        if (name == "--help" || name == "--version") {
            options.action = name == "--help" ? Action::ShowHelp : Action::ShowVersion;
            // Reading goes on, so a later mistake still fails, and the last of --help and
            // --version wins.
            continue;
        }
        if (name != "--data-dir" && name != "--size" && name != "--device") {
            return Status::Failure(fmt::format("unknown option '{}'; see --help", name));
        }
        if (next == arguments.end() || next->empty()) return Status::Failure(fmt::format("{} needs a value", name));

        const std::string_view value = *next++;
        if (name == "--data-dir") {
            options.dataFolder = value;
        } else if (name == "--size") {
            size = ParseSize(value);
            if (!size) {
                constexpr Vector2Int kLeast = Kiln::Window::kLeastSize;
                return Status::Failure(
                    fmt::format("--size takes WxH, from {0}x{1} to {2}x{2}", kLeast.x, kLeast.y, kLongestSide));
            }
        } else if (value == "phone" || value == "tablet") {
            options.device = value == "phone" ? Kiln::Device::Phone() : Kiln::Device::Tablet();
            // A tablet puts the default size back, so that a phone named earlier leaves no trace.
            options.size = value == "phone" ? kPhoneSize : Options{}.size;
        } else {
            return Status::Failure("--device takes phone or tablet");
        }
    }
    // An explicit size wins wherever it stands: --size 1280x800 --device phone keeps 1280x800, not
    // the phone's 1280x600.
    options.size = size.value_or(options.size);
    return options;
}

std::string_view Options::Help() {
    return R"(Orivale, a design studio for trophies.

usage: orivale [options]

  --data-dir DIR         where designs and preferences are kept
                         (default: $XDG_DATA_HOME/orivale)
  --size WxH             the window's size (default: 1280x800; a phone's is 1280x600)
  --device phone|tablet  pose as that kind of mobile device
  --help                 show this text
  --version              show the version
)";
}

}  // namespace Orivale::App
