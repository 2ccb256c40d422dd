/*
 * Walks an atom's subtree and gathers it into a flat list, either as transforms with the root or
 * as atom records without it.
 */
#include "editor/atoms/AtomChains.h"

#include "editor/atoms/AtomElement.h"
#include "engine/core/Time.h"

namespace TarvanicStudios::Orivale::AtomBehaviours::AtomChains {

std::vector<Kiln::Transform*> Collect(Kiln::Transform& root) {
    std::vector<Kiln::Transform*> chain;
    root.Walk([&](Kiln::Transform& atom) { chain.push_back(&atom); });
    return chain;
}

std::vector<AtomElement*> GetAtomElementsInChain(Kiln::Transform& root, int& count) {
    constexpr double kTimeLimit = 15;
    const double start = Kiln::Time::Real();
    std::vector<AtomElement*> atoms;
    root.Walk([&](Kiln::Transform& next) {
        // Once the limit has passed, this holds for any further object too, so the list returned
        // may be only part of the chain.
        if (Kiln::Time::Real() - start > kTimeLimit) return false;
        if (auto* atom = next.Object().GetComponent<AtomElement>()) {
            // The stamp is the start of the walk, not the present moment, so all atoms visited by
            // one walk carry the same value. The root is stamped too, although it is not listed.
            atom->_visitedTime = static_cast<float>(start);
            if (&next != &root) atoms.push_back(atom);
        }
        return true;
    });
    // Added to what the caller passes in, so the counts of several chains can be summed. The
    // caller has to set the starting value.
    count += static_cast<int>(atoms.size());
    return atoms;
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours::AtomChains
