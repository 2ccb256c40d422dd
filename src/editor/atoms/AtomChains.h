#pragma once

#include <vector>

namespace Kiln {
class Transform;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {

class AtomElement;

namespace AtomChains {

/// The root and everything below it, each parent before its children.
std::vector<Kiln::Transform*> Collect(Kiln::Transform& root);

/// The atoms below the root, in the same order. It marks them as visited, adds their number to `count` and gives up
/// after 15 seconds.
std::vector<AtomElement*> GetAtomElementsInChain(Kiln::Transform& root, int& count);

}  // namespace AtomChains
}  // namespace TarvanicStudios::Orivale::AtomBehaviours
