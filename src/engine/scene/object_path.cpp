/*
 * Finds an object by a path from its holder: step by step, or after '@' by a search that widens
 * from the holder's descendants to its whole scene. Both ways cut names off the path with
 * `TakeStep`, and a dead end gives null.
 */
#include "engine/scene/object_path.h"

#include "engine/scene/scenes.h"

namespace engine {

namespace {

Transform* Walk(Transform* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step != ".") from = step == ".." ? from->Parent() : from->Find(step);
    }
    return from;
}

/// Breadth first, so that the shallowest match wins.
Transform* SearchDown(std::span<Transform* const> tops, std::string_view path) {
    const std::string_view name = TakeStep(path);
    std::vector<Transform*> queue(tops.begin(), tops.end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* candidate = queue[i];
        if (candidate->GetObject().Name() == name) {
            // The first name alone is not enough: when the rest of the path leads nowhere from
            // here, the search goes on.
            if (Transform* match = Walk(candidate, path)) return match;
        }
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

Transform* SearchOutwards(Transform& start, std::string_view path) {
    for (const Transform* around = &start; around; around = around->Parent()) {
        if (Transform* match = FindBelow(*around, path)) return match;
    }
    // `FindBelow` leaves out the top itself, so the root has not been tried yet.
    Transform* root[] = {&start.Root()};
    if (Transform* match = SearchDown(root, path)) return match;
    const Scene* scene = start.GetObject().GetScene();
    return scene ? SearchDown(scene->Roots(), path) : nullptr;
}

}  // namespace

std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last name has no slash after it: "Arm/Hand" loses 4 characters, and then "Hand" loses 4,
    // not 5.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

Transform* FindBelow(const Transform& top, std::string_view path) {
    return SearchDown(top.Children(), path);
}

Object* FollowObjectPath(Object& holder, std::string_view path) {
    Transform& start = holder.GetTransform();
    const Transform* found = path.starts_with('@') ? SearchOutwards(start, path.substr(1)) : Walk(&start, path);
    return found ? &found->GetObject() : nullptr;
}

}  // namespace engine
