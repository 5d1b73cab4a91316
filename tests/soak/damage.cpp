/*
 * Damages file contents at random for the fuzz tests, and describes each change so that a failure
 * can be understood. One way works on raw bytes and may leave anything behind. The other parses
 * JSON, lists the places in it by field name, removes or replaces some values and writes it out
 * again. All choices come from the generator passed in, so the same seed and input give the same
 * damage.
 */
#include "soak/damage.h"

#include "soak/soak_test.h"

namespace test {
namespace {

using engine::Format;
// The order of the members matters in content: it is that of the components.
using Value = nlohmann::ordered_json;
using Place = Value::json_pointer;

/// Picking a field first, and then one of its places, keeps a wall of coordinates from drawing all the fire.
using PlacesByField = std::map<std::string, std::vector<Place>>;

// Array items are filed under the name of the field that holds the array: {"rotation": [0, 40]}
// puts /rotation, /rotation/0 and /rotation/1 all under "rotation". The root itself is not listed.
void ListPlaces(const Value& value, const Place& place, const std::string& field, PlacesByField& places) {
    if (!value.is_structured()) return;
    for (const auto& [key, member] : value.items()) {
        const std::string& name = value.is_array() ? field : key;
        places[name].push_back(place / key);
        ListPlaces(member, place / key, name, places);
    }
}

const Place& AnyPlace(const PlacesByField& places, engine::RandomGenerator& dice) {
    return AnyOf(AnyOf(places, dice).second, dice);
}

// `place` must not be the root, which has no parent. Items behind an erased array item move down
// by one.
void Erase(Value& root, const Place& place) {
    Value& parent = root[place.parent_pointer()];
    if (parent.is_array()) {
        parent.erase(std::stoul(place.back()));
    } else {
        parent.erase(place.back());
    }
}

/// Mostly of the value's own kind, since any other is turned away at the door.
Value StandIn(const Value& value, engine::RandomGenerator& dice) {
    static const Value kNumbers =
        Value::parse("[0, -1, 1, 1e-30, -1e6, 1e6, 1e30, 99999, 999999, 2147483647, -2147483648, 1e300]");
    static const Value kTexts =
        Value::parse(R"(["", " ", ".", "..", "@", "/", "{", "{9}", "%n", "-1", "<b", "\u0000", "\ud83d\udd77",
                                               "99/99/9999 99:99:99", "12/31/9999 23:59:59", "01/01/0001 00:00:00"])");
    static const Value kOthers = Value::parse(R"([null, true, 7, 0.5, "text", [], {}, [[]], [null], {"": {}}])");
    // One time in four the kind is ignored. The lines below keep to it, flip a boolean, or empty a
    // container.
    if (dice.Range(0, 4) == 0) return AnyOf(kOthers, dice);
    if (value.is_number()) return AnyOf(kNumbers, dice);
    if (value.is_string()) return AnyOf(kTexts, dice);
    if (value.is_boolean()) return !value.get<bool>();
    return value.is_array() ? Value::array() : Value::object();
}

}  // namespace

Damage DamageBytes(std::string text, engine::RandomGenerator& dice) {
    // A length that runs past the end is cut off by the string functions: from byte 8 of 10, at
    // most 2 bytes are dropped or repeated.
    const int at = dice.Range(0, static_cast<int>(text.size()));
    const int length = dice.Range(1, 40);
    switch (dice.Range(0, 4)) {
        case 0: return {text.substr(0, at), Format("cut short at byte {}", at)};
        case 1: return {text.erase(at, length), Format("{} bytes dropped at {}", length, at)};
        case 2: return {text.insert(at, text.substr(at, length)), Format("{} bytes repeated at {}", length, at)};
    }
    const int byte = dice.Range(0, 256);
    return {text.replace(at, 1, 1, static_cast<char>(byte)), Format("byte {} set to {}", at, byte)};
}

Damage DamageValues(const std::string& json, int changes, engine::RandomGenerator& dice) {
    Value root = Value::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    std::string summary;
    for (; changes > 0; --changes) {
        // Listed afresh for each change, because the one before may have removed places or added
        // new ones.
        PlacesByField places;
        ListPlaces(root, Place(), {}, places);
        // Happens when the root is a plain value or an empty container, or has become empty
        // through removals.
        if (places.empty()) break;
        const Place& place = AnyPlace(places, dice);
        const int how = dice.Range(0, 8);
        if (how == 0) {
            Erase(root, place);
            summary += Format("{} removed; ", place.to_string());
        } else {
            // One change in eight copies a value from elsewhere in the file. The copy is made
            // before the assignment, since the source may contain the target or lie inside it.
            root[place] = how == 1 ? Value(root[AnyPlace(places, dice)]) : StandIn(root[place], dice);
            summary += Format("{} = {:.80}; ", place.to_string(), root[place].dump());
        }
    }
    return {root.dump(), summary};
}

}  // namespace test
