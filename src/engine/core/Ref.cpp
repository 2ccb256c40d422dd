/*
 * Keeps one id per slot in a table, filled while a target lives and zeroed when it expires, so
 * checking a handle takes a single comparison. `g_LivingIds` starts at a lone zero, so empty
 * identities can be checked before any target exists.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace Kiln {
namespace {

constexpr std::uint32_t kVacant = 0;

struct Slots {
    std::vector<std::uint32_t> ids{kVacant};
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastId = 0;
};

/// Never destroyed: the destructors of other globals may still consult it.
Slots& AllSlots() {
    static union Holder {
        Slots slots;
        Holder() : slots() {}
        ~Holder() {}
    } holder;
    return holder.slots;
}

}  // namespace

const std::uint32_t* Detail::g_LivingIds = &kVacant;

void Detail::ThrowEmptyRef() {
    throw std::logic_error("Use of an empty reference: its target is destroyed or was never set");
}

Referable::Referable() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.ids.size()));
        slots.ids.push_back(kVacant);
        // Growing may move the array, so the pointer that `IsAlive` reads has to follow it.
        Detail::g_LivingIds = slots.ids.data();
    }
    m_Identity = {slots.vacant.back(), ++slots.lastId};
    slots.vacant.pop_back();
    slots.ids[m_Identity.slot] = m_Identity.id;
}

void Referable::Expire() {
    // The destructor comes here again after an early call. Without this test the slot would be
    // listed as vacant twice, and two targets would share it.
    if (!IsAlive()) return;
    Slots& slots = AllSlots();
    slots.ids[m_Identity.slot] = kVacant;
    slots.vacant.push_back(m_Identity.slot);
}

}  // namespace Kiln
