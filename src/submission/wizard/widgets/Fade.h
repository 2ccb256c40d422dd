#pragma once

#include <functional>

namespace Kiln {
class SceneObject;
}

/// The fades of the submission screens. A new fade of an object replaces a running one, whose `done` is then not
/// called.
namespace Orivale::Submission {

/// Also activates the object.
void FadeIn(Kiln::SceneObject& object, float seconds, std::function<void()> done = {});

/// The object takes no more presses, so that a double click cannot act twice.
void FadeOut(Kiln::SceneObject& object, float seconds, std::function<void()> done = {});

}  // namespace Orivale::Submission
