#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace platform {

/// The GPU's copies of things in main memory, each kept until its original has gone.
template <class Original, class Copy>
class Uploads {
public:
    /// A blank one the first time.
    Copy& Of(const Original& original) {
        const auto found = entries.find(&original);
        if (found != entries.end()) {
            if (found->second.original) return found->second.copy;
            entries.erase(found);  // It was an earlier thing's, at the same address.
        }
        Entry& entry = entries[&original];
        entry.original = &original;
        return entry.copy;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& pair) { return !pair.second.original; });
    }

private:
    struct Entry {
        engine::Ref<const Original> original;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> entries;
};

}  // namespace platform
