#include "game/run/FightHandoff.h"

FightHandoff* FightHandoff::Current() {
    // `instance` is typed as the fighter's own class, which the run does not see; its handle
    // names the same object, and the checked cast gives it as this type.
    return dynamic_cast<FightHandoff*>(engine::HandleTable::Resolve(instance.handle()));
}
