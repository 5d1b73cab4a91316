#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Names one life of one `Tracked`: a slot, and the generation that the slot had when it was given out.
class Handle {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    /// False for a default handle; stays true after its target has gone.
    bool IsSet() const { return generation != 0; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    static inline std::vector<std::uint32_t> generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point to, and that can own subscriptions, tweens and callbacks. Objects, components and
/// assets are tracked; a plain class that subscribes to something derives from this too. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return handle; }
    /// Where to find it, for the log.
    virtual std::string Path() const;

protected:
    /// Empties every reference to it ahead of its destructor.
    void Expire();

private:
    Handle handle;
};

}  // namespace engine
