#pragma once

namespace Orivale::App {

/// The two roots that atoms hang from. The other builders look them up by tag, so this comes first.
void BuildDesignRoots();
/// The atoms' owner, the tools and the gestures, and the orbit rig for the main camera, which must exist.
void BuildDesignEditor();

}  // namespace Orivale::App
