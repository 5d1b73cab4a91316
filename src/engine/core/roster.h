#pragma once

#include <span>
#include <vector>

#include "engine/core/statics.h"

namespace engine {

/// Keeps a list of the `T`s that have joined it, which they enter and leave in constant time.
template <class T>
class Roster {
public:
    /// The order changes when one leaves, but depends on nothing else.
    static std::span<T* const> All() { return Static<List>().members; }

protected:
    void Join() {
        if (place >= 0) return;
        auto& members = Static<List>().members;
        place = static_cast<int>(members.size());
        members.push_back(static_cast<T*>(this));
    }

    void Leave() {
        if (place < 0) return;
        auto& members = Static<List>().members;
        members[place] = members.back();
        static_cast<Roster*>(members[place])->place = place;
        members.pop_back();
        place = -1;
    }

private:
    struct List {
        std::vector<T*> members;
    };

    int place = -1;
};

}  // namespace engine
