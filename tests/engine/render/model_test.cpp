/*
 * Turns short JSON shape lists into models and checks the meshes that come out: enclosed volume,
 * bounds, inherited pose and colour, and the text of errors. ModelOf defines a new content file
 * for each list and loads it, so a test only supplies the shapes. Volume stands in for a closer
 * look at the triangles, since a hole or a face turned inwards changes the sum.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/world_test.h"

namespace engine {
namespace {

class ModelTest : public test::WorldTest {
protected:
    Model& ModelOf(std::string_view shapes) {
        // The counter gives each call its own path, so a second list in the same test cannot meet
        // the model loaded for the first.
        const std::string path = Format("model-{}", ++made);
        Define(path, Format(R"({{"type": "Model", "shapes": [{}]}})", shapes));
        return Load<Model>(path);
    }

    int made = 0;
};

/// Comes out right only for closed surfaces that face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The offset moves the reference point off the origin. It cancels out over a closed
        // surface, but without it a missing face in a plane through the origin would add nothing
        // and go unnoticed.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 2, 1); };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    // The volumes are worked out by hand. The rounded box is a core of 1, six slabs of 0.5, twelve
    // quarter cylinders (3π/4) and eight sphere corners (π/6). The lathe is a cylinder of 8π less
    // a hollow of π. The room's walls cover 6x4 less 4x2, 3 high, so 48, and the cut takes 2x1x1
    // out of one wall.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 0.5})", 1 + 3 + 3 * kPi / 4 + kPi / 6},
        {R"({"sphere": [2, 4, 2]})", 8 * kPi / 3},
        {R"({"sphere": 2, "arc": 90})", kPi / 3},
        {R"({"capsule": 2, "from": [0, 0, 0], "to": [3, 0, 4]})", 5 * kPi + 4 * kPi / 3},
        {R"({"cylinder": [2, 3], "round": 0.05})", 3 * kPi},
        {R"({"cone": [2, 3]})", kPi},
        {R"({"torus": [4, 1], "sides": 48})", 3 * kPi},
        {R"({"lathe": [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]]})", 7 * kPi},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"box": 1, "at": [1, 0, 1], "mirror": "xz", "repeat": {"count": 3, "step": [0, 2, 0]}})", 12},
        {R"({"room": [0, 0, 6, 4], "walls": [0, 3, 1]}, {"cut": [[2, 1, -1], [4, 2, 2]]})", 48 - 2},
    };
    for (const auto& [shapes, volume] : cases) {
        const Model& model = ModelOf(shapes);
        const Mesh& fine = model.Meshes(Detail::Fine).solid;
        // Flat facets only approximate curves, so the tolerance is relative: 3% for the fine mesh,
        // 20% for the coarse one.
        EXPECT_NEAR(VolumeOf(fine), volume, volume * 0.03f) << shapes;
        EXPECT_NEAR(VolumeOf(model.Meshes(Detail::Coarse).solid), volume, volume * 0.2f) << shapes;
        const Bounds bounds{model.GetBounds().min - 1e-3f, model.GetBounds().max + 1e-3f};
        EXPECT_TRUE(std::ranges::all_of(fine.vertices, [&](auto& v) { return bounds.Contains(v.position); })) << shapes;
    }
}

TEST_F(ModelTest, GroupsHandDownTheirPoseAndSurface) {
    const Model& model = ModelOf(R"({"at": [0, 5, 0], "turn": [0, 90, 0], "color": "#ff0000", "group": [
        {"box": 1, "at": [0, 0, 2]}, {"box": 1, "color": "paint"}, {"box": 1, "color": "#0000ff80"}]})");
    // The quarter turn carries the child's z of 2 over to x, and then the group's height of 5 is
    // added.
    EXPECT_LT(Distance(model.Shapes()[0].GetBounds().Center(), Vec3(2, 5, 0)), 1e-4f);
    EXPECT_EQ(model.Shapes()[0].surface.color, (Color{1, 0, 0}));
    // "paint" leaves the colour empty instead of taking the group's red.
    EXPECT_FALSE(model.Shapes()[1].surface.color);
    // Only the third box has an alpha below ff, and its six faces make 12 triangles.
    EXPECT_EQ(model.Meshes(Detail::Fine).seeThrough.TriangleCount(), 12);
}

TEST_F(ModelTest, MistakesAreNamed) {
    Define("loop", R"({"shapes": [{"use": "loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "colour": "#ffffff"})", "colour"},
        {R"({"box": 1, "sphere": 1})", "already a box"},
        {R"({"at": [0, 1, 0]})", "names no shape"},
        {R"({"use": "nowhere"})", "nowhere"},
        {R"({"use": "loop"})", "use itself"},
        {R"({"slab": [0, 1]})", "room"},
        {R"({"sphere": 1e30})", "too large"},
        {R"({"sphere": 1, "sides": 99999})", "from 0 to 256"},
        {R"({"group": [{"box": 1, "repeat": {"count": 999}}], "repeat": {"count": 999}})", "too many shapes"},
    };
    for (const auto& mistake : cases) {
        // Loading happens inside the lambda, so that the matcher can catch what it throws. The
        // last case nests two repeats, which multiply to 998,001 boxes.
        EXPECT_THAT([&] { ModelOf(mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace engine
