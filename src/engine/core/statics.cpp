#include "engine/core/statics.h"

#include <stdexcept>
#include <utility>

namespace engine {

Statics::Statics() : previous(std::exchange(current, this)) {}

Statics::~Statics() {
    // A destructor may make or use other values, so take them off one at a time.
    while (!byAge.empty()) {
        auto [index, value] = std::move(byAge.back());
        byAge.pop_back();
        value.reset();
        byIndex[index] = nullptr;
    }
    current = previous;
}

std::size_t Statics::NextIndex() {
    static std::size_t next = 0;
    return next++;
}

void* Statics::Adopt(std::size_t index, Value value) {
    if (!current) throw std::logic_error("no application is running");
    if (index >= current->byIndex.size()) current->byIndex.resize(index + 1);
    current->byIndex[index] = value.get();
    current->byAge.emplace_back(index, std::move(value));
    return current->byIndex[index];
}

}  // namespace engine
