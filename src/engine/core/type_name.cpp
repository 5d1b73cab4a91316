/*
 * Turns a type's runtime name into a readable one, falling back on the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Moving past the inserted text keeps it from being searched again.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    // Both prefixes must go while the name still has its double colons; after the last replacement
    // neither would match.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "engine::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortName(const std::type_info& type) {
    const std::string dotted = DottedName(type);
    // Without a dot the search gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return dotted.substr(dotted.find_last_of('.') + 1);
}

}  // namespace engine
