#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Holds what would otherwise be global, so that each application in a process starts clean. The newest is current.
class Statics {
public:
    Statics();
    Statics(const Statics&) = delete;
    Statics& operator=(const Statics&) = delete;
    /// Destroys the values, newest first.
    ~Statics();

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        if (current && index < current->byIndex.size() && current->byIndex[index]) {
            return *static_cast<T*>(current->byIndex[index]);
        }
        return *static_cast<T*>(Adopt(index, {new T(), [](void* value) { delete static_cast<T*>(value); }}));
    }

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t NextIndex();
    static void* Adopt(std::size_t index, Value value);

    static inline Statics* current = nullptr;

    Statics* previous;
    std::vector<void*> byIndex;
    std::vector<std::pair<std::size_t, Value>> byAge;
};

/// The running application's one `T`, made on first use. Use it in place of every mutable static.
template <class T>
T& Static() {
    return Statics::Get<T>();
}

}  // namespace engine
