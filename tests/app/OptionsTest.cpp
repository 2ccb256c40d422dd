/*
 * Checks that parsing the command line fills in the window's size, the device and the data folder,
 * and that a bad argument gives a failed result with a reason on one line.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

using Orivale::App::Options;
using Arguments = std::vector<std::string_view>;

TEST(Options, ReadsEachOption) {
    const auto options = Options::Parse(Arguments{"--size", "1024x600", "--device", "phone", "--data-dir", "a b"});
    ASSERT_TRUE(options) << options.Reason();
    EXPECT_EQ(options->size, Kiln::Vector2Int(1024, 600));
    EXPECT_TRUE(options->device.IsMobile());
    EXPECT_EQ(options->dataFolder, "a b");
}

// The sizes cover a missing value, a missing height, zero, trailing letters and a width of eleven
// digits, which overflows a 32-bit integer. None of them may be trimmed to something usable, such
// as 1024x600 from "1024x600px".
TEST(Options, ABadOneGivesOneLine) {
    for (const Arguments& bad : std::vector<Arguments>{{"--frobnicate"},
                                                       {"--size"},
                                                       {"--size", "1024"},
                                                       {"--size", "0x0"},
                                                       {"--size", "1024x600px"},
                                                       {"--size", "99999999999x600"},
                                                       {"--device", "watch"}}) {
        const auto options = Options::Parse(bad);
        EXPECT_FALSE(options) << bad.back();
        EXPECT_EQ(options.Reason().find('\n'), std::string::npos);
    }
}

}  // namespace
