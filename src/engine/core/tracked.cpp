/*
 * Hands each tracked object a slot and that slot's current generation. Expiry raises the
 * generation, so handles given out earlier no longer match, and the slot can then serve a new
 * object.
 */
#include "engine/core/tracked.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace engine {

namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        handle.slot = static_cast<std::uint32_t>(Handle::generations.size());
        Handle::generations.push_back(1);
    } else {
        handle.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    handle.generation = Handle::generations[handle.slot];
}

Tracked::~Tracked() {
    Expire();
}

std::string Tracked::Path() const {
    return DottedName(typeid(*this));
}

void Tracked::Expire() {
    // A derived class may expire early and the destructor does so again; the second call stops
    // here, so the slot is not freed twice.
    if (!handle.IsAlive()) return;
    // A slot that has used up its generations is retired.
    if (++Handle::generations[handle.slot] != 0) freeSlots.push_back(handle.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = DottedName(pointerType);
    name.pop_back();
    throw std::logic_error(Format("an empty reference to {} was used", name));
}

}  // namespace engine
