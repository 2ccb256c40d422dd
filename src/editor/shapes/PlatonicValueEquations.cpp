/*
 * Logs a table that pairs rounded decimals with the root and fraction expressions behind them, so
 * that a constant such as 0.942809045 can be looked up as sqrt(2) / 3 x 2.
 */
#include "editor/shapes/PlatonicValueEquations.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace Tarvanic::Orivale::Primitives {

void PlatonicValueEquations::DetermineMathematicalValues() {
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    const double root6 = std::sqrt(6.0);
    // The map sorts by value, so the log runs from 0.1666667 up to 1.6329932. Expressions with
    // equal keys would leave just one entry.
    const std::map<double, const char*> expressions{
        {1.0 / 3, "1 / 3"},
        {1.0 / 3 / 2, "1 / 3 / 2"},
        {1 / root2, "1 / sqrt(2)"},
        {root2 / 3, "sqrt(2) / 3"},
        {root2 / 3 / 2, "sqrt(2) / 3 / 2"},
        {root2 / 3 * 2, "sqrt(2) / 3 x 2"},
        {1 / root3, "1 / sqrt(3)"},
        {1 / root3 / 2, "1 / sqrt(3) / 2"},
        {1 / root3 * 2, "1 / sqrt(3) x 2"},
        {1 / root3 / 2 * 3, "1 / sqrt(3) / 2 x 3"},
        {root6 / 3, "sqrt(6) / 3"},
        {root6 / 3 / 2, "sqrt(6) / 3 / 2"},
        {root6 / 3 * 2, "sqrt(6) / 3 x 2"},
    };
    std::string lines;
    for (const auto& [value, expression] : expressions) lines += fmt::format("{:.7f} = {}\n", value, expression);
    Kiln::Log::Info("DetermineMathematicalValues\n{}", lines);
}

}  // namespace Tarvanic::Orivale::Primitives
