/*
 * Tells how many components of a packed vec4 a property uses, so SetFrom can refuse a mismatched
 * value.
 */
#include "engine/anim/TweenTarget.h"

namespace engine {

int ComponentCount(TweenProperty property) {
    switch (property) {
        case TweenProperty::LocalScale:
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
            return 3;
        case TweenProperty::LocalRotation:
            return 4;
        default:
            return 1;
    }
}

}  // namespace engine
