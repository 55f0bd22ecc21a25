#include "game/shell/LevelInterface.h"

LevelInterface* LevelInterface::Current() {
    // `instance` is typed as the interface's own class, which this layer does not see; its
    // handle names the same object, and the checked cast gives it as this type.
    return dynamic_cast<LevelInterface*>(engine::HandleTable::Resolve(instance.handle()));
}
