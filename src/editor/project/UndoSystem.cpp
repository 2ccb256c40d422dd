/*
 * Keeps undo and redo as snapshots of the whole design that move between two stacks, with the one
 * last loaded held apart in m_CurrentState. CreateAnUndoPoint records the state before an edit
 * and, through CreateUndo, empties the redo stack. Undo and redo are the same Step with the stacks
 * swapped. Snapshots are made and loaded by the TrophyProject that OnCreate finds, so OnCreate has
 * to run first.
 */
#include "editor/project/UndoSystem.h"

#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/DebugXtra.h"
#include "settings/CustomSettings.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void UndoSystem::OnCreate() {
    m_TrophyProject = Kiln::FindComponent<Tarvanic::Orivale::TrophyProject>();
}

UndoSystem::UndoPoint UndoSystem::TakeSnapshot(std::string_view name) const {
    return {std::string{name}, m_TrophyProject->CreateTrophyUndo()};
}

void UndoSystem::CreateAnUndoPoint(std::string_view name, bool useUndoInstance) {
    if (m_TrophyProject->ValidateCanSaveTrophy("CreateAnUndoPoint", false, true)) {
        // The instance is copied, not moved, because CreateUndo may push m_CurrentState instead
        // and then leaves the instance in place.
        CreateUndo(useUndoInstance && m_UndoInstance ? *m_UndoInstance : TakeSnapshot(name));
    } else if (!m_TrophyProject->IsLoading()) {
        // An empty design is about to be edited, so what undo loaded last is no longer the design.
        m_CurrentState.reset();
        m_DoNotCreateUndo = false;
    }
}

void UndoSystem::CreateAnUndoInstance(std::string_view name) {
    if (m_TrophyProject->ValidateCanSaveTrophy("CreateAnUndoInstance", false, true))
        m_UndoInstance = TakeSnapshot(name);
}

void UndoSystem::CreateUndo(UndoPoint point) {
    // The exchange clears the flag whichever way this goes. Say redo has just loaded S1 and
    // emptied its stack: the next edit then pushes S1 out of m_CurrentState, and the point passed
    // in is dropped.
    const bool reusesCurrent = std::exchange(m_DoNotCreateUndo, false) && m_CurrentState;
    m_RedoStack.clear();
    Push(m_UndoStack, std::move(reusesCurrent ? *m_CurrentState : point));
    m_CurrentState.reset();
    if (!reusesCurrent) m_UndoInstance.reset();
    UpdateButtons();
    DebugState(reusesCurrent ? "Finish CreateUndo - DoNotCreateUndo - Assign current" : "Finish CreateUndo");
}

void UndoSystem::ExecuteUndo() {
    if (!CanUndo() || m_TrophyProject->IsLoading()) return;
    DebugState("Begin ExecuteUndo");
    Step(m_UndoStack, m_RedoStack, "ExecuteUndo");
    DebugState("End ExecuteUndo");
}

void UndoSystem::ExecuteRedo() {
    if (!CanRedo() || m_TrophyProject->IsLoading()) return;
    DebugState("Begin ExecuteRedo");
    Step(m_RedoStack, m_UndoStack, "ExecuteRedo");
    if (!CanRedo()) m_DoNotCreateUndo = true;
    DebugState("End ExecuteRedo");
}

void UndoSystem::Step(Stack& from, Stack& to, const std::string& title) {
    // A loaded state still equals the design, so it is moved across without a new snapshot. If
    // there is none and the project refuses one, `to` gains nothing but the step goes on.
    if (m_CurrentState) {
        Push(to, std::move(*m_CurrentState));
    } else if (m_TrophyProject->ValidateCanSaveTrophy(title, false, true)) {
        Push(to, TakeSnapshot(title + " - CurrentState was null"));
    }
    m_CurrentState = std::move(from.back());
    from.pop_back();
    UpdateButtons();
    // The project gets a view of these bytes, so the point must already be stored in
    // m_CurrentState, which keeps them alive after the call.
    m_TrophyProject->LoadTrophyFromUndo(m_CurrentState->data);
}

// Makes room before adding: with a cap of 3 and three points held, the oldest goes and the new one
// is again the third. The emptiness test ends the loop when the cap is zero.
void UndoSystem::Push(Stack& stack, UndoPoint point) {
    while (!stack.empty() && std::ssize(stack) >= CustomSettings::Settings().CapMaxNumberOfUndo) stack.pop_front();
    stack.push_back(std::move(point));
}

void UndoSystem::UpdateButtons() {
    if (m_UndoButton) m_UndoButton->SetInteractable(CanUndo());
    if (m_RedoButton) m_RedoButton->SetInteractable(CanRedo());
}

void UndoSystem::DebugState(std::string_view action) const {
    if (!TarvanicStudios::Features::Debugging::DebugXtra::EnableUndoInfo()) return;
    const auto line = [](const char* label, const UndoPoint& point) {
        return fmt::format("{}: {}  {}\n", label, point.name, point.data.size());
    };
    const auto lines = [&](const char* label, const Stack& stack) {
        std::string text;
        for (const UndoPoint& point : stack) text += line(label, point);
        return text;
    };
    Kiln::Log::Info("{}  DoNotCreateUndo: {}\n{}\n{}\n{}\n{}", action, m_DoNotCreateUndo ? "True" : "False",
                    m_CurrentState ? line("CurrentState", *m_CurrentState) : "CurrentState: Is Null",
                    m_UndoInstance ? line("UndoInstance", *m_UndoInstance) : "UndoInstance: Is Null",
                    lines("UndoStack", m_UndoStack), lines("RedoStack", m_RedoStack));
}
