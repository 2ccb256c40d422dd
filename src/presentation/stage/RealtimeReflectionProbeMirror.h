#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class ReflectionProbe;
}

/// Keeps the reflection probe of its object at the main camera's mirror image below the ground.
class RealtimeReflectionProbeMirror : public Kiln::Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Kiln::Ref<Kiln::ReflectionProbe> probe;
};
