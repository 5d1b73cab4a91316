#pragma once

#include <vector>

#include "engine/scene/entity.h"

/// One slot of the lucky wheel.
struct DataRewardLuckyWheel {
    static void Describe(engine::Type<DataRewardLuckyWheel>& type);

    int IdType = 0;
    int Amount = 0;  ///< The coins that the slot pays.
    int NumberCoinReplace = 0;
};

/// The lucky wheel's prizes.
class DataLuckyWheel final : public engine::Asset {
public:
    static void Describe(engine::Type<DataLuckyWheel>& type);

    /// A slot, each as likely as the others.
    int GetIdLuckyWheel() const;

    int NumberSpinDaily = 0;                           ///< Video spins a day.
    std::vector<DataRewardLuckyWheel> ListDataRewrds;  ///< Slot i is at 45 i degrees.
};
