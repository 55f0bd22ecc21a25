#pragma once
#include <ostream>

#include "engine/sdk/SdkEvent.h"

namespace engine {

// An event sink that writes each event as one JSON line (see SdkJson), flushed at once so a
// reader of a pipe sees events as they happen. The stream must outlive the printer.
class SdkEventPrinter {
public:
    explicit SdkEventPrinter(std::ostream& out) : out_(&out) {}
    void operator()(const SdkEvent& event) const;

private:
    std::ostream* out_;
};

}  // namespace engine
