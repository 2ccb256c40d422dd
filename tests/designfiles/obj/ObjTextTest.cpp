/*
 * Fixes the text of the OBJ and MTL exports down to line breaks and number forms. One test builds
 * a small tree of meshes by hand and compares the whole output with a literal; the other exports a
 * built design and checks how its material is named in both files.
 */
#include <gmock/gmock.h>

#include "designfiles/obj/ExportTrophyToObj.h"
#include "editor/finish/AtomMaterialManager.h"
#include "engine/platform/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/DesignerApp.h"

namespace {

using namespace testing;
using namespace Tarvanic::Orivale::IO;

TEST(ObjText, HasTheExactLinesAndNumberForms) {
    TestApp app;
    auto plain = std::make_shared<Kiln::Mesh>();
    // Repeated vertices are written again, and so is the fourth, which no triangle uses. x changes
    // sign on the way out.
    plain->SetVertices(
        {{1, 2, 3}, {1.234567e-8F, -1.234567e-20F, -12345678}, {1, 2, 3}, {1.234567e-8F, -1.234567e-20F, -12345678}});
    plain->SetNormals({{0, 1, 0}, {0, 1, 0}, {0.6F, 0, -0.8F}, {0, 1, 0}});
    // Indices 0, 1, 2 come out as 2, 1, 3: OBJ counts from 1, and the first two corners change
    // places because the mirrored x would otherwise turn the face round.
    plain->SetTriangles({0, 1, 2});
    auto textured = std::make_shared<Kiln::Mesh>();
    // Numbers keep seven significant digits: 1/3 becomes 0.3333333 and 123456.78 becomes 123456.8.
    textured->SetVertices({{0, 1.0F / 3, 0.00025F}, {-99.999999F, 0.99999997F, 123456.78F}, {0, 0, 0}});
    textured->SetNormals(std::vector(3, Kiln::kForward));
    textured->SetUvs({{0, 0.5F}, {1, 1}, {0, 0.5F}});
    textured->SetTriangles({0, 1, 2});

    // ExportRootToBinary writes the accented letter as a question mark, while ExportRootToFile
    // keeps it.
    Kiln::SceneObject& root = Kiln::CreateObject("Trophée");
    root.AddComponent<Kiln::MeshRenderer>(plain, nullptr);
    // Vertex numbers run on through the tree: the root wrote four, so this mesh begins at 5.
    Kiln::CreateObject("Base", root).AddComponent<Kiln::MeshRenderer>(textured, nullptr);
    Kiln::CreateObject("Hidden", root).AddComponent<Kiln::MeshRenderer>(plain, nullptr).Object().SetActive(false);

    std::vector<std::uint8_t> obj, mtl;
    ASSERT_TRUE(ExportTrophyToObj::ExportRootToBinary(root.Transform(), "Cup", obj, mtl));
    EXPECT_THAT(mtl, IsEmpty());
    EXPECT_EQ(std::string(obj.begin(), obj.end()), R"(g Troph?e
v -1 2 3
v -1.234567E-08 -1.234567E-20 -1.234568E+07
v -1 2 3
v -1.234567E-08 -1.234567E-20 -1.234568E+07

vn 0 1 0
vn 0 1 0
vn -0.6 0 -0.8
vn 0 1 0


f 2//2 1//1 3//3
g Base
v 0 0.3333333 0.00025
v 100 0.9999999 123456.8
v 0 0 0

vn 0 0 1
vn 0 0 1
vn 0 0 1

vt 0 0.5
vt 1 1
vt 0 0.5

f 6/6/6 5/5/5 7/7/7
)");

    ASSERT_TRUE(ExportTrophyToObj::ExportRootToFile(root.Transform(), app.DataFolder() / "", "Cup"));
    EXPECT_THAT(*Kiln::Files::ReadText(app.DataFolder() / "Cup.obj"), StartsWith("g Trophée\n"));
}

TEST(ObjText, ASceneExportNamesEachMaterialOnceInItsLibrary) {
    DesignerApp app;
    app.BuildChain(2);
    const std::string finish = app.Design().MaterialManager()->GetCurrentMaterialName();
    ASSERT_TRUE(
        ExportSceneToObj::ExportWholeSelectionToSingleFile(app.Design().CreationRoot(), app.DataFolder() / "", "Cup"));

    EXPECT_THAT(
        *Kiln::Files::ReadText(app.DataFolder() / "Cup.obj"),
        AllOf(StartsWith("mtllib ./Cup.mtl\ng "), HasSubstr("\n\nusemtl " + finish + "\nusemap " + finish + "\nf ")));
    const std::string library = *Kiln::Files::ReadText(app.DataFolder() / "Cup.mtl");
    EXPECT_THAT(library, StartsWith("\nnewmtl " + finish + "\nKa  0.6 0.6 0.6\n"));
    // Equal positions mean a single entry; the check above has ruled out none at all.
    EXPECT_EQ(library.find("newmtl"), library.rfind("newmtl"));
}

}  // namespace
