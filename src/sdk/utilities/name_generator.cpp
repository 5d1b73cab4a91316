/*
 * Picks names out of a constant table. Names hands out the whole table with full entries, while
 * GetName draws one entry and cuts it at the first space. Both return views into static storage,
 * so they stay valid for the whole run and nothing has to be freed. No draw is remembered, so the
 * same name can come up twice.
 */
#include "sdk/utilities/name_generator.h"

#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::NameGenerator {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "Ace", "Acorn", "Badger", "Bandit", "Basil", "Beans", "Biscuit", "Blaze", "Bolt", "Boots", "Bramble", "Breeze",
    "Bubbles", "Buttons", "Cactus", "Captain Crumb", "Cashew", "Chip", "Cinder", "Clover", "Cobalt", "Comet",
    "Copper", "Cricket", "Dash", "Dizzy Duck", "Domino", "Doodle", "Dusty Broom", "Echo", "Ember", "Fable", "Fern",
    "Fidget", "Fizz", "Flint", "Frosty", "Gadget", "Ginger Snap", "Glimmer", "Gumdrop", "Hazel", "Hiccup",
    "Honey Bee", "Indigo", "Ivy", "Jade", "Jelly Bean", "Jinx", "Juniper", "Kettle", "Kiwi", "Lantern", "Lemon Drop",
    "Lucky Sock", "Mango", "Maple", "Marble", "Midge", "Minty", "Mittens", "Mocha", "Moss", "Muffin", "Nacho",
    "Nimble Nell", "Noodle", "Nova", "Nutmeg", "Olive", "Onyx", "Otter", "Pebble", "Pepper", "Pickle", "Pixel",
    "Poppy", "Pretzel", "Quill", "Radish", "Raven", "Ripple", "Rocket", "Rusty Spoon", "Saffron", "Scout",
    "Sleepy Moth", "Socks", "Sparky", "Sprout", "Tango", "Thimble", "Toffee", "Tulip", "Turbo Snail", "Velvet",
    "Waffles", "Whisker", "Willow", "Yoyo", "Zigzag", "Zippy",
};
// clang-format on

}  // namespace

std::span<const std::string_view> Names() {
    return kNames;
}

std::string_view GetName() {
    const std::string_view name = QuorvelExtensions::GetRandom(kNames);
    // Without a space, find gives npos and substr keeps everything: "Captain Crumb" becomes
    // "Captain", "Ace" stays "Ace".
    return name.substr(0, name.find(' '));
}

}  // namespace Quorvel::NameGenerator
