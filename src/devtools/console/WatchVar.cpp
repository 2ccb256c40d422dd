/*
 * Enters a watched variable in the debug console on construction, under the name that UnRegister
 * later uses to find it.
 */
#include "devtools/console/WatchVar.h"

#include "devtools/console/DebugConsole.h"

namespace TarvanicStudios::Features::Debugging {

WatchVarBase::WatchVarBase(std::string name) : Name(std::move(name)) {
    Register();
}

void WatchVarBase::Register() {
    DebugConsole::RegisterWatchVar(*this);
}

void WatchVarBase::UnRegister() const {
    DebugConsole::UnRegisterWatchVar(Name);
}

}  // namespace TarvanicStudios::Features::Debugging
