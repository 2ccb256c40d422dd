#include "devtools/settings/DevSetting_MeshConstruction.h"

namespace Tarvanic::Orivale::UI::DevSettings {

DevSetting_MeshConstruction::DevSetting_MeshConstruction() {
    const auto afterStreams = [] { Current().EnableMeshPlanarTangents &= Current().EnableMeshPlanarStreams; };
    AddSwitch("enableMeshBaseUVTangents", "UVs and tangents", &Settings::EnableMeshUVTangents, [] {
        if (!Current().EnableMeshUVTangents)
            Current().EnableMeshPlanarStreams = Current().EnableMeshPlanarTangents = false;
    });
    AddSwitch("EnableMeshPlanarStreams", "Planar streams", &Settings::EnableMeshPlanarStreams, afterStreams);
    AddSwitch("enableMeshPlanarTangent", "Planar tangents", &Settings::EnableMeshPlanarTangents);
    AddSwitch("enablePrimitiveCombiner", "Primitive combiner", &Settings::EnablePrimitiveCombiner);
    AddSwitch("enableStaticCombiner", "Static combiner", &Settings::EnableStaticCombiner);
    AddSwitch("enableMeshUploadData", "Release uploaded meshes", &Settings::EnableMeshUploadData);
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
