#pragma once

#include <memory>
#include <string>

namespace platform {

class AdStage;
class EventJournal;
class LocalConsent;
class LocalReachability;

/// Puts a local implementation behind each interface of engine/services but the wall clock, in the running world.
/// Their files are in the profile folder, and nothing leaves the machine. Make it before the first scene loads.
class LocalServices {
public:
    explicit LocalServices(const std::string& profileFolder);

    /// Where the stand-in ads appear.
    AdStage& Ads() const { return *ads; }
    /// What the analytics and attribution services are told.
    EventJournal& Journal() const { return *journal; }
    bool IsAskingForConsent() const;
    void SetOnline(bool online);

private:
    // The world holds on to these.
    LocalReachability* reachability;
    AdStage* ads;
    LocalConsent* consent;
    EventJournal* journal;
};

}  // namespace platform
