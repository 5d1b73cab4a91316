#pragma once

#include "engine/core/ref.h"

namespace engine {

/// Logs and counts the exception that is being handled.
void ReportFault(Owner culprit);
/// How many exceptions have been kept from ending a frame. Ordinary play has none.
int FaultCount();

/// Runs game code so that an exception in it stays local.
template <class F>
void Guard(Owner culprit, F&& call) {
    try {
        call();
    } catch (...) {
        ReportFault(culprit);
    }
}

}  // namespace engine
