#pragma once

namespace Tarvanic::Orivale::UI {

/// The programs of the computer that links, mails and the photo choice are handed to.
enum class HelperProgram { Browser, Mail, PhotoPicker };

/// Tells the user, in a dialog, that this computer lacks the program and what to install. Nothing without a dialog
/// controller in the scene.
void ShowMissingHelper(HelperProgram program);

}  // namespace Tarvanic::Orivale::UI
