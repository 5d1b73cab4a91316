/*
 * Places a model in the world, stretched by its squish and blend shapes, and tells which materials
 * it shows and whether a camera sees it. Bounds and visibility both follow from `ModelToWorld`, so
 * they include the stretch. Materials stay shared until `Materials` is called, which gives the
 * renderer its own copies. A single `Watch` checks visibility for those renderers whose
 * `BecameInvisible` has been asked for.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/device.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// The stretch at full squish: wider across and a fifth as high.
const Vec3 kSquished{1.3f, 0.2f, 1.3f};
constexpr float kFullWeight = 100;

const Material& OrDefault(const Material* material) {
    return material ? *material : Material::Default();
}

}  // namespace

/// Follows the visibility of the few renderers that someone has asked about.
class MeshRenderer::Watch final : public Tracked {
public:
    Watch() { During(Phase::Effects).Add(this, &Watch::Check); }

    void Add(MeshRenderer& renderer) {
        // A second entry for the same renderer would raise its event twice.
        if (std::ranges::none_of(entries, [&](const Entry& entry) { return entry.renderer == &renderer; })) {
            entries.push_back({renderer});
        }
    }

private:
    struct Entry {
        Ref<MeshRenderer> renderer;
        bool visible = true;
    };

    void Check() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.renderer; });
        // By index, since a handler may ask about another renderer.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            MeshRenderer* renderer = entries[i].renderer;
            // A handler earlier in this loop may have destroyed it, after the sweep above.
            if (!renderer) continue;
            const bool visible = renderer->IsVisible();
            // Raises only on the change from visible to not: seen, unseen, unseen raises once.
            // Entries start as visible, so a renderer already out of view raises at its first
            // check.
            if (std::exchange(entries[i].visible, visible) && !visible) renderer->becameInvisible.Raise();
        }
    }

    std::vector<Entry> entries;
};

ENGINE_TYPE(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("paint", &MeshRenderer::paint)
        .Field("material", &MeshRenderer::material)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("allowOcclusion", &MeshRenderer::allowOcclusion);
}

void MeshRenderer::OnEnable() {
    // A merged renderer stays out of the roster even while enabled.
    if (!merged) Join();
}

const std::vector<Ref<Material>>& MeshRenderer::Materials() {
    if (materials.empty()) materials.push_back(material);
    for (Ref<Material>& entry : materials) {
        // An entry that is already one of this renderer's clones is kept, so repeated calls return
        // the same materials and changes to them last. Anything else, including none, is replaced
        // by a clone, which `instances` owns.
        if (std::ranges::any_of(instances, [&](const auto& own) { return entry == own.get(); })) continue;
        entry = instances.emplace_back(OrDefault(entry).Clone()).get();
    }
    return materials;
}

const Material& MeshRenderer::SolidMaterial() const {
    return OrDefault(materials.empty() ? material : materials.front());
}

// The last entry, where solid shapes take the first; with a single material both are the same.
const Material& MeshRenderer::SeeThroughMaterial() const {
    return OrDefault(materials.empty() ? material : materials.back());
}

int MeshRenderer::BlendShapeCount() const {
    return model ? static_cast<int>(model->BlendShapes().size()) : 0;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    // A negative index turns into a huge one in the cast, so it reads as 0, like a weight that was
    // never set.
    return static_cast<std::size_t>(index) < blendWeights.size() ? blendWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // New weights start at 0. An index outside the model's blend shapes makes `at` throw.
    blendWeights.resize(BlendShapeCount());
    blendWeights.at(index) = weight;
}

// The stretches multiply: a squish of 0.5 gives (1.15, 0.6, 1.15), and a blend shape that doubles
// the height, at weight 50, brings the 0.6 to 0.9.
Mat4 MeshRenderer::ModelToWorld() const {
    Vec3 stretch = Lerp(Vec3(1), kSquished, SolidMaterial().GetFloat(Material::kSquish));
    for (int i = 0; i < BlendShapeCount(); ++i) {
        stretch *= Mix(Vec3(1), model->BlendShapes()[i], BlendShapeWeight(i) / kFullWeight);
    }
    Mat4 matrix = GetTransform().LocalToWorld();
    // Scaling the columns applies the stretch before the object's own transform, so it follows the
    // model's axes however the object is turned.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= stretch[axis];
    return matrix;
}

Bounds MeshRenderer::GetBounds() const {
    return (model ? model->GetBounds() : Bounds()).Transformed(ModelToWorld());
}

bool MeshRenderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = GetBounds();
    // One camera that draws this layer is enough. It tests the box alone, so a renderer hidden
    // behind something still counts as visible.
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->Layers().Has(GetObject().Layer()) &&
               Frustum(camera->WorldToClip(Device::Current().ScreenSize())).Touches(bounds);
    });
}

Event<>& MeshRenderer::BecameInvisible() {
    // Asking for the event is what starts the watch, so other renderers cost no check.
    Static<Watch>().Add(*this);
    return becameInvisible;
}

}  // namespace engine
