#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Kiln {
class Button;
}
namespace Tarvanic::Orivale {
class TrophyProject;
}

/// Steps back and forward through snapshots of the whole design. Both stacks hold at most `CapMaxNumberOfUndo`.
class UndoSystem : public Kiln::Component {
public:
    struct UndoPoint {
        std::string name;  ///< The operation that made the point.
        std::vector<std::uint8_t> data;
    };

    Kiln::Ref<Kiln::Button> m_UndoButton;
    Kiln::Ref<Kiln::Button> m_RedoButton;

    /// Call before changing the design. Records nothing for an empty design or during a load.
    void CreateAnUndoPoint(std::string_view name, bool useUndoInstance = false);
    /// Takes a snapshot now, for a later `CreateAnUndoPoint` with `useUndoInstance`.
    void CreateAnUndoInstance(std::string_view name);
    void DeleteUndoInstance() { m_UndoInstance.reset(); }

    /// These two do nothing while a design is loading.
    void ExecuteUndo();
    void ExecuteRedo();
    bool CanUndo() const { return !m_UndoStack.empty(); }
    bool CanRedo() const { return !m_RedoStack.empty(); }

    void UpdateButtons();
    /// Logs both stacks, while undo reports are switched on.
    void DebugState(std::string_view action = "ContextMenu") const;

private:
    using Stack = std::deque<UndoPoint>;  // oldest first

    void OnCreate() override;

    UndoPoint TakeSnapshot(std::string_view name) const;
    void CreateUndo(UndoPoint point);
    /// Puts the present design on `to`, and loads the newest point of `from`.
    void Step(Stack& from, Stack& to, const std::string& title);
    static void Push(Stack& stack, UndoPoint point);

    Kiln::Ref<Tarvanic::Orivale::TrophyProject> m_TrophyProject;
    Stack m_UndoStack;
    Stack m_RedoStack;
    /// What undo or redo loaded last. It equals the design until the next edit, which clears it.
    std::optional<UndoPoint> m_CurrentState;
    std::optional<UndoPoint> m_UndoInstance;
    /// Redo has reached the newest state, so the next point recorded is `m_CurrentState`.
    bool m_DoNotCreateUndo = false;
};
