/*
 * Builds the success text at each call around the configured web address. The closing indent tag
 * is appended after the address to match the one opened in the literal.
 */
#include "editor/strings/SubmissionStrings.h"

#include "settings/Configuration.h"

namespace Orivale::LangaugeStrings::SubmissionStrings {

std::string submissionSuccess() {
    return "<sprite=7><indent=3.6em>Success! Your entry has been received and you will be sent a confirmation email "
           "shortly.\nFor updates on the Shape the Cup competition and the Orivale please visit our website " +
           Configuration::Current().webSite + ".</indent>";
}

}  // namespace Orivale::LangaugeStrings::SubmissionStrings
