/*
 * Counts a caught exception and logs it under its owner's path, or as "fault" when the owner is
 * empty.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {

namespace {

struct Faults {
    int count = 0;
};

std::string DescribeCurrentException() {
    try {
        // Rethrows to learn the type, so it needs an exception being handled.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void ReportFault(Owner culprit) {
    ++Static<Faults>().count;
    Log::Error("{}: {}", culprit ? culprit->Path() : "fault", DescribeCurrentException());
}

int FaultCount() {
    return Static<Faults>().count;
}

}  // namespace engine
