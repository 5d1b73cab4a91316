/*
 * Finds objects for the commands in the loaded scenes, and the player through the channel that
 * announces it.
 */
#include "playtest/lookup.h"

#include "engine/scene/scenes.h"
#include "gameplay/combat/characters/player.h"

namespace playtest {

using namespace engine;

Object& ObjectNamed(const std::string& name) {
    Object* found = nullptr;
    Scenes::Current().ForEachObject([&](Object& object) {
        // The walk goes on after a match, so this check keeps the first one.
        if (!found && (std::to_string(object.Id()) == name || object.Name() == name)) found = &object;
    });
    if (!found) throw std::invalid_argument(Format("there is no object {}", name));
    return *found;
}

Player* FindPlayer() {
    Player* player = nullptr;
    Scenes& scenes = Scenes::Current();
    CharacterEvent& channel = Content::Current().Load<CharacterEvent>("channels/player");
    // The channel replays the last one at once.
    channel.Register(&scenes.Persistent(),
                     [&](Ref<Tidewrack::Character> announced) { player = announced.As<Player>(); });
    // The listener refers to a local variable, so it must go before this returns.
    channel.Unregister(scenes.Persistent());
    return player;
}

}  // namespace playtest
