/*
 * Turns the NDEBUG macro into a constant that ordinary code can test.
 */
#pragma once

namespace Kiln {

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

}  // namespace Kiln
