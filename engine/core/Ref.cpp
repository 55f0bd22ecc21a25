/*
 * Builds the message and throws for the Ref template, naming the type as typeid spells it.
 */
#include "engine/core/Ref.h"

namespace engine {

void ThrowDeadRef(const char* typeName) {
    throw DeadRefError(std::string("a reference to a destroyed or missing object was used (") + typeName + ")");
}

}  // namespace engine
