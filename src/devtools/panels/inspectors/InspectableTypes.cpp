/*
 * Turns a component or a vector into a Record: a type name, a table of fields and the address of
 * the object that the fields belong to. RecordOf looks up a component's row by the text of its
 * TypeName(), and the row's cast gives the address of the concrete object. A table entry then
 * leads from that address to a member, as a value to edit or, for a nested settings struct, as a
 * further Record with its own table. The address travels as void*, so a table must be paired only
 * with the class it was written for.
 */
#include "devtools/panels/inspectors/InspectableTypes.h"

#include <algorithm>

#include "editor/interaction/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "presentation/effects/HBAO.h"
#include "presentation/stage/DynamicGroundMesh.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using Kiln::Camera;
using Kiln::Light;
using Tarvanic::Orivale::Interaction::CameraController;

// The macros only spare writing each name twice.
#define FIELD(Class, member, ...)               \
    ApplicationSettings::Field<&Class::member>( \
        #member, TypeNameOf<Kiln::Unwatched<decltype(Class::member)>>() __VA_OPT__(, ) __VA_ARGS__)
// For a member that is itself a struct: bind yields an empty FieldValue, and open builds the
// Record of the struct inside the given object. NeedOf is asked about the member as declared,
// before Unwatched strips its wrapper, since the bare struct no longer carries the redraw need.
#define NESTED(Class, member, type, table)                                                                        \
    FieldInfo {                                                                                                   \
        .name = #member, .typeName = type, .bind = [](void*) { return FieldValue{}; }, .open = [](void* object) { \
            auto& field = static_cast<Class*>(object)->member;                                                    \
            return Record{type, table, &Unwatched(field), ApplicationSettings::NeedOf(field)};                    \
        }                                                                                                         \
    }

// The caller removes a Watched wrapper first; otherwise a watched float would match none of the
// tests and be named "object".
template <class T>
constexpr std::string_view TypeNameOf() {
    if (std::is_same_v<T, bool>) return "bool";
    if (std::is_same_v<T, float>) return "float";
    if (std::is_same_v<T, Kiln::Color>) return "Color";
    if (std::is_same_v<T, Kiln::Vector3>) return "Vector3";
    return std::is_enum_v<T> ? "enum" : "object";
}

/// What a field holds, for an editor that writes through its address and asks for the redraw itself.
template <class T>
T& Unwatched(T& field) {
    return field;
}
// Overload resolution prefers this more specialised form for a watched member, so NESTED can make
// the same call for plain and watched ones. A write through the result bypasses the wrapper.
template <class T, Kiln::Redraw::Need kNeed>
T& Unwatched(Kiln::Watched<T, kNeed>& field) {
    return field.Unwatched();
}

/// For state that the class keeps up to date by itself.
FieldInfo Private(FieldInfo field) {
    // The parameter is a copy, so a FIELD can be wrapped in place inside a table's initialiser.
    field.isPrivate = true;
    return field;
}

constexpr FieldRange kUnit{0, 1};
constexpr FieldRange kTurn{-360, 360};
constexpr FieldRange kCoordinate{-20, 20};

// Each entry casts the void* straight to Vector3, so the Record that carries this table must hold
// the address of a Vector3 and nothing else.
const FieldInfo kVectorFields[] = {
    {"x", "float", [](void* vector) { return FieldValue{&static_cast<Kiln::Vector3*>(vector)->x}; }, {}, kCoordinate},
    {"y", "float", [](void* vector) { return FieldValue{&static_cast<Kiln::Vector3*>(vector)->y}; }, {}, kCoordinate},
    {"z", "float", [](void* vector) { return FieldValue{&static_cast<Kiln::Vector3*>(vector)->z}; }, {}, kCoordinate},
};

// Width and height start at 0.1 rather than 0, which keeps a value within the range from
// collapsing the rectangle.
const FieldInfo kRectFields[] = {
    FIELD(Kiln::Rect, x, kUnit),
    FIELD(Kiln::Rect, y, kUnit),
    FIELD(Kiln::Rect, width, FieldRange{0.1F, 1}),
    FIELD(Kiln::Rect, height, FieldRange{0.1F, 1}),
};

// The ranges of m_Near and m_Far do not overlap: the first ends at 5 and the second begins at 10,
// so values within them keep the near plane in front of the far one.
const FieldInfo kCameraFields[] = {
    FIELD(Camera, m_ClearMode),
    FIELD(Camera, m_Background),
    FIELD(Camera, m_Orthographic, {}, "Projection"),
    FIELD(Camera, m_FieldOfView, FieldRange{10, 120}),
    FIELD(Camera, m_OrthographicSize, FieldRange{1, 50}),
    FIELD(Camera, m_Near, FieldRange{0.01F, 5}),
    FIELD(Camera, m_Far, FieldRange{10, 2000}),
    NESTED(Camera, m_Viewport, "Rect", kRectFields),
};

const FieldInfo kLightFields[] = {
    FIELD(Light, m_Color),
    FIELD(Light, m_Intensity, FieldRange{0, 8}),
    FIELD(Light, m_ShadowStrength, kUnit),
};

const FieldInfo kCameraControllerFields[] = {
    FIELD(CameraController, m_TranslationSpeed, FieldRange{0, 0.2F}),
    FIELD(CameraController, m_RotationSpeed, FieldRange{0, 720}),
    FIELD(CameraController, m_ZoomSpeed, FieldRange{0, 32}),
    FIELD(CameraController, m_MaxDistance, FieldRange{8, 256}),
    FIELD(CameraController, m_ClampCameraRotation),
    Private(FIELD(CameraController, m_Pan, kTurn, "View")),
    Private(FIELD(CameraController, m_Pitch, kTurn)),
    Private(FIELD(CameraController, m_TargetCameraDistance, FieldRange{1, 64})),
    Private(FIELD(CameraController, m_TargetCameraPosition)),
};

const FieldInfo kGroundFields[] = {
    FIELD(DynamicGroundMesh, m_MaxDimension),
    FIELD(DynamicGroundMesh, m_OuterBorder, FieldRange{0, 10}),
    FIELD(DynamicGroundMesh, m_GridFadeBorder, FieldRange{0, 32}),
    FIELD(DynamicGroundMesh, m_ShowBoundGizmo),
    Private(FIELD(DynamicGroundMesh, m_InteractiveRadius)),
};

const FieldInfo kOcclusionGeneralFields[] = {
    FIELD(HBAO::GeneralSettings, quality),
    FIELD(HBAO::GeneralSettings, resolution),
    FIELD(HBAO::GeneralSettings, noiseType),
    FIELD(HBAO::GeneralSettings, showType),
};

const FieldInfo kOcclusionStrengthFields[] = {
    FIELD(HBAO::AOSettings, radius, FieldRange{0.1F, 5}), FIELD(HBAO::AOSettings, maxRadiusPixels, FieldRange{16, 256}),
    FIELD(HBAO::AOSettings, bias, FieldRange{0, 0.5F}),   FIELD(HBAO::AOSettings, intensity, FieldRange{0, 10}),
    FIELD(HBAO::AOSettings, luminanceInfluence, kUnit),   FIELD(HBAO::AOSettings, baseColor),
};

const FieldInfo kOcclusionBlurFields[] = {
    FIELD(HBAO::BlurSettings, amount),
    FIELD(HBAO::BlurSettings, sharpness, FieldRange{0, 16}),
};

// The settings structs open as records of their own, through the tables above, which therefore
// have to be declared first. Only _EnableBlitOnly is a direct field of the component.
const FieldInfo kOcclusionFields[] = {
    NESTED(HBAO, m_GeneralSettings, "GeneralSettings", kOcclusionGeneralFields),
    NESTED(HBAO, m_AOSettings, "AOSettings", kOcclusionStrengthFields),
    NESTED(HBAO, m_BlurSettings, "BlurSettings", kOcclusionBlurFields),
    FIELD(HBAO, _EnableBlitOnly),
};

#undef FIELD
#undef NESTED

// One row of the lookup. The cast goes with the fields because their accessors expect the address
// of the concrete class, which need not equal that of its Component base.
struct ComponentType {
    std::string_view name;
    std::span<const FieldInfo> fields;
    void* (*cast)(Kiln::Component&);
};

// The static_cast checks nothing at run time, so it is valid only after the type name has been
// matched to T.
template <class T>
void* Cast(Kiln::Component& component) {
    return &static_cast<T&>(component);
}

// The names are compared with what TypeName() returns, so a class whose text differs here falls
// back to the plain "Component" record.
const ComponentType kComponentTypes[] = {
    {"Camera", kCameraFields, Cast<Camera>},
    {"Light", kLightFields, Cast<Light>},
    {"CameraController", kCameraControllerFields, Cast<CameraController>},
    {"DynamicGroundMesh", kGroundFields, Cast<DynamicGroundMesh>},
    {"HBAO", kOcclusionFields, Cast<HBAO>},
};
constexpr std::string_view kOtherComponent = "Component";

}  // namespace

// A component named "Light", for example, gets kLightFields and its address as a Light. One
// without a row gets an empty field list and its address as a Component. The record points at the
// component and does not keep it alive.
Record RecordOf(Kiln::Component& component) {
    const ComponentType* type = std::ranges::find(kComponentTypes, component.TypeName(), &ComponentType::name);
    if (type != std::end(kComponentTypes)) return {type->name, type->fields, type->cast(component)};
    return {kOtherComponent, {}, &component};
}

Record RecordOf(Kiln::Vector3& vector) {
    return {"Vector3", kVectorFields, &vector};
}

// Accepts every name that RecordOf can give to a component, the fallback included. "Vector3" and
// "Rect" name records too, but not components, so they yield false.
bool IsComponentType(std::string_view typeName) {
    return typeName == kOtherComponent || std::ranges::count(kComponentTypes, typeName, &ComponentType::name) > 0;
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
