#pragma once

#include <optional>
#include <string>

#include "engine/scene/channel.h"
#include "engine/scene/transform.h"

/// One change of the balance, and what it was for.
struct CoinArgument {
    CoinArgument(int amount, std::string_view reason) : amount(amount), reason(reason.empty() ? "default" : reason) {}

    int amount;  ///< Negative when spent.
    std::string reason;
};

class CoinArgumentEvent final : public engine::Channel<CoinArgument> {};

/// A coin counter on the screen.
class ICoinDisplay {
public:
    virtual ~ICoinDisplay() = default;

    /// Shows a change that is about to be made to `currentCoin`. The coins fly from `usedTransform`, which may be null.
    virtual void AddCoin(int currentCoin, int amount, engine::Transform* usedTransform, std::string_view reason) = 0;
    /// How long the last change takes to show, in seconds.
    virtual float AnimationTime() const = 0;
};

/// The wallet. Every change of the balance goes through `AddCoin`.
class CoinHandler final : public engine::Asset {
public:
    static void Describe(engine::Type<CoinHandler>& type);

    int Coin() const;
    void SetCoin(int value);
    /// False, with nothing changed, for a spend that the balance does not cover. The balance never wraps.
    bool AddCoin(int amount, engine::Transform* usedTransform, std::string_view reason);

    /// The counter that is on the screen, if any.
    ICoinDisplay* UICoin() const { return display; }
    void SetUICoin(engine::Ref<ICoinDisplay> value) { display = value; }
    /// Of the last change; 0 after a refused spend.
    float AnimationTime() const { return animationTime; }

private:
    engine::Ref<engine::VoidEvent> notEnoughCoinEvent;
    engine::Ref<CoinArgumentEvent> coinArgumentEvent;

    engine::Ref<ICoinDisplay> display;
    float animationTime = 0;
    mutable std::optional<int> balance;
};
