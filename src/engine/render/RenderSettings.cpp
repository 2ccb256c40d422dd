/*
 * Holds the one settings object that all callers of `Get` share.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Static.h"

namespace Kiln {
namespace {

Static<RenderSettings> s_Settings;

}  // namespace

RenderSettings& RenderSettings::Get() {
    return *s_Settings;
}

}  // namespace Kiln
