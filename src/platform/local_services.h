#pragma once

#include <memory>
#include <string>

namespace platform {

class AdStage;
class EventJournal;
class LocalReachability;

/// Puts a local implementation behind each interface of engine/services but the wall clock, in the running world.
/// Their files are in the profile folder, and nothing leaves the machine. Make it once the settings and preferences
/// are open and before the first scene loads.
class LocalServices {
public:
    explicit LocalServices(const std::string& profileFolder);

    /// Where the stand-in ads and the consent form appear.
    AdStage& Ads() const { return *ads; }
    /// What the analytics and attribution services were told.
    EventJournal& Journal() const { return *journal; }
    void SetOnline(bool online);

private:
    std::shared_ptr<LocalReachability> reachability;
    std::shared_ptr<AdStage> ads;
    std::shared_ptr<EventJournal> journal;
};

}  // namespace platform
