#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace playtest {

/// What follows a command's name. Each call takes from the front, and throws when it is not what is asked for.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    /// Everything but the last `wordsLeft` words, for a name or a path with spaces in it.
    std::string Phrase(int wordsLeft = 0);
    double Number();
    int Integer();
    engine::Vec3 Vector();
    /// The index of the next word among `choices`.
    int Choice(std::initializer_list<std::string_view> choices);
    bool OnOrOff() { return Choice({"off", "on"}) == 1; }

private:
    std::string Take(std::size_t length);

    std::string_view rest;
};

}  // namespace playtest
