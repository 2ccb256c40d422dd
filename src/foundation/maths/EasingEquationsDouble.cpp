/*
 * Computes b + c * f(t / d), where b is the start value, c the change and d the duration. Evaluate
 * combines a curve, the ease-in shape, with a form that keeps it, mirrors it or joins two halves.
 * The macro turns such pairs into the public methods, and Find looks one of them up. A curve must
 * give 0 at 0 and 1 at 1, or the halves do not meet.
 */
#include "foundation/maths/EasingEquationsDouble.h"

#include <array>
#include <cmath>
#include <numbers>

namespace TarvanicStudios::Collection::Ease::Standard {
namespace {

// Every family is defined by its ease-in form on the unit interval; the other three forms are reflections of it.
using Curve = double (*)(double);

template <int Exponent>
double Power(double x) {
    return std::pow(x, Exponent);
}
double Expo(double x) {
    // 2^-10 is about 0.001, so without the test the curve would start with a small jump.
    return x == 0 ? 0 : std::exp2(10 * (x - 1));
}
double Circ(double x) {
    // x must not exceed 1, as the root of a negative number is NaN.
    return 1 - std::sqrt(1 - x * x);
}
double Sine(double x) {
    return 1 - std::cos(x * std::numbers::pi / 2);
}

double Spring(double x, double period) {
    // The quarter period puts the sine at -1 when x is 1, so the curve ends at 1 for any period.
    return -Expo(x) * std::sin((x - 1 - period / 4) * 2 * std::numbers::pi / period);
}
double Elastic(double x) {
    return Spring(x, 0.3);
}
double SlowElastic(double x) {
    return Spring(x, 0.45);
}

double Overshoot(double x, double amount) {
    // Negative until x reaches amount / (amount + 1), about 0.63 for Back, whose lowest point is
    // about -0.1.
    return x * x * ((amount + 1) * x - amount);
}
double Back(double x) {
    return Overshoot(x, 1.70158);
}
double WideBack(double x) {
    // Dips to about -0.2, which InOut halves to the -0.1 of Back.
    return Overshoot(x, 1.70158 * 1.525);
}

double Bounce(double x) {
    // Runs from the end: fall is 0 at x = 1. The arcs meet at 0, since at fall = 1 / 2.75 the
    // first gives 1 - 1 and the second 1 - (0.25 + 0.75).
    const double fall = 1 - x;
    const auto arc = [fall](double centre, double lift) {
        const double distance = fall - centre / 2.75;
        return 1 - (7.5625 * distance * distance + lift);
    };
    if (fall < 1 / 2.75) return arc(0, 0);
    if (fall < 2 / 2.75) return arc(1.5, 0.75);
    if (fall < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

using Form = double (*)(Curve, double);

double In(Curve curve, double x) {
    return curve(x);
}
double Out(Curve curve, double x) {
    // Turns the curve half round about (0.5, 0.5): Power<2> at 0.25 gives 1 - 0.5625 = 0.4375.
    return 1 - curve(1 - x);
}
double InOut(Curve curve, double x) {
    // With Power<2>, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives (1 + 0.75) / 2 = 0.875.
    return x < 0.5 ? In(curve, 2 * x) / 2 : (1 + Out(curve, 2 * x - 1)) / 2;
}
double OutIn(Curve curve, double x) {
    return x < 0.5 ? Out(curve, 2 * x) / 2 : (1 + In(curve, 2 * x - 1)) / 2;
}

double Evaluate(Form form, Curve curve, double t, double b, double c, double d) {
    // The test makes the end value free of rounding in the curve, and avoids 0 / 0 when both times
    // are 0. t is not clamped to the duration.
    return t == d ? b + c : b + c * form(curve, t / d);
}

}  // namespace

// `inOutCurve` lets the springy families swing wider in the form that has only half the time for each swing.
#define DEFINE_FAMILY(Family, curve, inOutCurve)                                              \
    double EasingEquationsDouble::Family##EaseOut(double t, double b, double c, double d) {   \
        return Evaluate(Out, curve, t, b, c, d);                                              \
    }                                                                                         \
    double EasingEquationsDouble::Family##EaseIn(double t, double b, double c, double d) {    \
        return Evaluate(In, curve, t, b, c, d);                                               \
    }                                                                                         \
    double EasingEquationsDouble::Family##EaseInOut(double t, double b, double c, double d) { \
        return Evaluate(InOut, inOutCurve, t, b, c, d);                                       \
    }                                                                                         \
    double EasingEquationsDouble::Family##EaseOutIn(double t, double b, double c, double d) { \
        return Evaluate(OutIn, curve, t, b, c, d);                                            \
    }

DEFINE_FAMILY(Quad, Power<2>, Power<2>)
DEFINE_FAMILY(Expo, Expo, Expo)
DEFINE_FAMILY(Cubic, Power<3>, Power<3>)
DEFINE_FAMILY(Quart, Power<4>, Power<4>)
DEFINE_FAMILY(Quint, Power<5>, Power<5>)
DEFINE_FAMILY(Circ, Circ, Circ)
DEFINE_FAMILY(Sine, Sine, Sine)
DEFINE_FAMILY(Elastic, Elastic, SlowElastic)
DEFINE_FAMILY(Bounce, Bounce, Bounce)
DEFINE_FAMILY(Back, Back, WideBack)

#undef DEFINE_FAMILY

double EasingEquationsDouble::Linear(double t, double b, double c, double d) {
    return Evaluate(In, Power<1>, t, b, c, d);
}

EasingEquationsDouble::Function EasingEquationsDouble::Find(Equations equation) {
    // Must follow the order of Equations, as the enumerator is the index; the assertion below
    // checks only the number of entries.
    static constexpr std::array kFunctions{
        QuadEaseOut,      QuadEaseIn,       QuadEaseInOut,  QuadEaseOutIn,  ExpoEaseOut,     ExpoEaseIn,
        ExpoEaseInOut,    ExpoEaseOutIn,    CubicEaseOut,   CubicEaseIn,    CubicEaseInOut,  CubicEaseOutIn,
        QuartEaseOut,     QuartEaseIn,      QuartEaseInOut, QuartEaseOutIn, QuintEaseOut,    QuintEaseIn,
        QuintEaseInOut,   QuintEaseOutIn,   CircEaseOut,    CircEaseIn,     CircEaseInOut,   CircEaseOutIn,
        SineEaseOut,      SineEaseIn,       SineEaseInOut,  SineEaseOutIn,  ElasticEaseOut,  ElasticEaseIn,
        ElasticEaseInOut, ElasticEaseOutIn, BounceEaseOut,  BounceEaseIn,   BounceEaseInOut, BounceEaseOutIn,
        BackEaseOut,      BackEaseIn,       BackEaseInOut,  BackEaseOutIn,  Linear};
    static_assert(kFunctions.size() == static_cast<size_t>(Equations::Linear) + 1);
    // A value beyond the table throws std::out_of_range.
    return kFunctions.at(static_cast<size_t>(equation));
}

}  // namespace TarvanicStudios::Collection::Ease::Standard
