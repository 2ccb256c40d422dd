/*
 * Offers easing curves that share one signature, so that a caller can pick one at run time and
 * hold it as a plain function pointer. A value of `Equations` goes into `Find`, which hands back a
 * `Function`, and the caller then calls that with the elapsed time at each step. The curves are
 * static and the class declares no data, so no object is needed and the caller keeps `t`, `b`, `c`
 * and `d` itself. Code that knows its curve beforehand can name the function directly and skip the
 * lookup.
 */
#pragma once

namespace TarvanicStudios::Collection::Ease::Standard {

/// The classic easing curves. Each takes the elapsed time `t`, the start value `b`, the change `c` and the duration
/// `d`, and gives exactly `b + c` at `t == d`.
class EasingEquationsDouble {
public:
    using Function = double (*)(double t, double b, double c, double d);

    // Scoped, because each value shares its name with a static function below; an unscoped
    // enumeration would put both names in the class, which does not compile. The values count up
    // from 0 in the order written, so `QuadEaseOut` is 0 and `Linear` is 40. A value put in the
    // middle shifts all that follow, which matters wherever the numbers are stored. A new value
    // also needs a function of the same name for `Find` to return.
    enum class Equations {
        QuadEaseOut,
        QuadEaseIn,
        QuadEaseInOut,
        QuadEaseOutIn,
        ExpoEaseOut,
        ExpoEaseIn,
        ExpoEaseInOut,
        ExpoEaseOutIn,
        CubicEaseOut,
        CubicEaseIn,
        CubicEaseInOut,
        CubicEaseOutIn,
        QuartEaseOut,
        QuartEaseIn,
        QuartEaseInOut,
        QuartEaseOutIn,
        QuintEaseOut,
        QuintEaseIn,
        QuintEaseInOut,
        QuintEaseOutIn,
        CircEaseOut,
        CircEaseIn,
        CircEaseInOut,
        CircEaseOutIn,
        SineEaseOut,
        SineEaseIn,
        SineEaseInOut,
        SineEaseOutIn,
        ElasticEaseOut,
        ElasticEaseIn,
        ElasticEaseInOut,
        ElasticEaseOutIn,
        BounceEaseOut,
        BounceEaseIn,
        BounceEaseInOut,
        BounceEaseOutIn,
        BackEaseOut,
        BackEaseIn,
        BackEaseInOut,
        BackEaseOutIn,
        Linear,
    };

    /// The function that carries the value's name.
    static Function Find(Equations equation);

    // `c` is a change and not the end value: to go from 10 to 4, pass `b` = 10 and `c` = -6, which
    // gives 10 - 6 = 4 at `t` == `d`. `t` and `d` must be in the same unit, since the curve ends
    // where they are equal.
    static double QuadEaseOut(double t, double b, double c, double d);
    static double QuadEaseIn(double t, double b, double c, double d);
    static double QuadEaseInOut(double t, double b, double c, double d);
    static double QuadEaseOutIn(double t, double b, double c, double d);
    static double ExpoEaseOut(double t, double b, double c, double d);
    static double ExpoEaseIn(double t, double b, double c, double d);
    static double ExpoEaseInOut(double t, double b, double c, double d);
    static double ExpoEaseOutIn(double t, double b, double c, double d);
    static double CubicEaseOut(double t, double b, double c, double d);
    static double CubicEaseIn(double t, double b, double c, double d);
    static double CubicEaseInOut(double t, double b, double c, double d);
    static double CubicEaseOutIn(double t, double b, double c, double d);
    static double QuartEaseOut(double t, double b, double c, double d);
    static double QuartEaseIn(double t, double b, double c, double d);
    static double QuartEaseInOut(double t, double b, double c, double d);
    static double QuartEaseOutIn(double t, double b, double c, double d);
    static double QuintEaseOut(double t, double b, double c, double d);
    static double QuintEaseIn(double t, double b, double c, double d);
    static double QuintEaseInOut(double t, double b, double c, double d);
    static double QuintEaseOutIn(double t, double b, double c, double d);
    static double CircEaseOut(double t, double b, double c, double d);
    static double CircEaseIn(double t, double b, double c, double d);
    static double CircEaseInOut(double t, double b, double c, double d);
    static double CircEaseOutIn(double t, double b, double c, double d);
    static double SineEaseOut(double t, double b, double c, double d);
    static double SineEaseIn(double t, double b, double c, double d);
    static double SineEaseInOut(double t, double b, double c, double d);
    static double SineEaseOutIn(double t, double b, double c, double d);
    static double ElasticEaseOut(double t, double b, double c, double d);
    static double ElasticEaseIn(double t, double b, double c, double d);
    static double ElasticEaseInOut(double t, double b, double c, double d);
    static double ElasticEaseOutIn(double t, double b, double c, double d);
    static double BounceEaseOut(double t, double b, double c, double d);
    static double BounceEaseIn(double t, double b, double c, double d);
    static double BounceEaseInOut(double t, double b, double c, double d);
    static double BounceEaseOutIn(double t, double b, double c, double d);
    static double BackEaseOut(double t, double b, double c, double d);
    static double BackEaseIn(double t, double b, double c, double d);
    static double BackEaseInOut(double t, double b, double c, double d);
    static double BackEaseOutIn(double t, double b, double c, double d);
    // Has the same signature as the curves, so it can stand in for any of them through `Function`.
    // It has no in and out forms, so `Equations` lists it once.
    static double Linear(double t, double b, double c, double d);
};

}  // namespace TarvanicStudios::Collection::Ease::Standard
