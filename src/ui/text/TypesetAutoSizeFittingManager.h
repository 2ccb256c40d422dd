#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/controls/TextInput.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Keeps track of which labels of named groups have been laid out. It sizes nothing itself.
class TypesetAutoSizeFittingManager : public Kiln::Component {
public:
    struct TargetComponentBase {
        virtual ~TargetComponentBase() = default;
        bool isTriggered = false;
    };
    struct TargetText : TargetComponentBase {
        Kiln::Ref<Kiln::Label> component;
    };
    struct TargetInputField : TargetComponentBase {
        Kiln::Ref<Kiln::TextInput> component;
    };

    struct AutoSizeGroup {
        void ResetTriggers();
        /// Whether every source is triggered.
        bool CheckTriggers() const;

        std::string name;
        /// By instance id.
        std::map<int, std::unique_ptr<TargetComponentBase>> sourceComponents;
        std::vector<std::unique_ptr<TargetComponentBase>> targetComponents;
    };

    /// These two have no effect: groups are filled through `autoSizeGroups`.
    void AddSourceToGroup(Kiln::SceneObject& /*source*/, const std::string& /*groupName*/) {}
    void AddTargetToGroup(Kiln::SceneObject& /*target*/, const std::string& /*groupName*/) {}
    /// An unknown group is logged, an unknown id ignored.
    void TriggerCallback(const std::string& groupName, int instanceID);

    std::map<std::string, AutoSizeGroup> autoSizeGroups;
};

}  // namespace Tarvanic::Orivale::UI::Layout
