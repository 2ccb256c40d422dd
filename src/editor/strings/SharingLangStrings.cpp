/*
 * Builds the share text anew at each call, so that it carries the download link of the
 * configuration then current.
 */
#include "editor/strings/SharingLangStrings.h"

#include "settings/Configuration.h"

namespace Orivale::LangaugeStrings::SharingLangStrings {

std::string shareMessage() {
    return "My design for #ShapeTheCup competition - made with @Orivale app. Get it at " +
           Configuration::Current().downloadLink;
}

}  // namespace Orivale::LangaugeStrings::SharingLangStrings
