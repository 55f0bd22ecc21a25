/*
 * Lets SdkJson format the event, then adds the newline it leaves out.
 */
#include "engine/sdk/SdkEventPrinter.h"

#include "engine/sdk/SdkJson.h"

namespace engine {

void SdkEventPrinter::operator()(const SdkEvent& event) const { *out_ << SdkJson(event) << '\n' << std::flush; }

}  // namespace engine
