/*
 * Describes the lucky wheel's settings to the engine and draws a slot at random.
 */
#include "gameplay/progress/data_lucky_wheel.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

ENGINE_TYPE(DataLuckyWheel);

void DataRewardLuckyWheel::Describe(engine::Type<DataRewardLuckyWheel>& type) {
    type.Field("IdType", &DataRewardLuckyWheel::IdType)
        .Required("Amount", &DataRewardLuckyWheel::Amount)
        .Field("NumberCoinReplace", &DataRewardLuckyWheel::NumberCoinReplace);
}

void DataLuckyWheel::Describe(engine::Type<DataLuckyWheel>& type) {
    type.Field("NumberSpinDaily", &DataLuckyWheel::NumberSpinDaily)
        .Required("ListDataRewrds", &DataLuckyWheel::ListDataRewrds);
}

// The result is an index into `ListDataRewrds`, not an `IdType`, so reordering the list changes
// which prize a given result means.
int DataLuckyWheel::GetIdLuckyWheel() const {
    return QuorvelExtensions::RandomIndex(ListDataRewrds);
}
