#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/channel.h"

namespace engine {

/// An ordered list that is an asset, with channels that tell of its changes. Duplicates are allowed.
template <class T>
class ValueList : public Asset {
public:
    /// Copy it before a loop that can add or remove.
    const std::vector<T>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }

    void Add(T item) {
        items.push_back(item);
        Added.Raise(item);
    }

    /// Removes the first occurrence; nothing is raised when there is none.
    void Remove(T item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return;
        items.erase(found);
        Removed.Raise(item);
    }

    void Clear() {
        items.clear();
        Cleared.Raise();
    }

    /// Raises nothing.
    void Replace(std::vector<T> newItems) { items = std::move(newItems); }

    Channel<T> Added;
    Channel<T> Removed;
    VoidEvent Cleared;

private:
    std::vector<T> items;
};

}  // namespace engine
