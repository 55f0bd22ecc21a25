/*
 * Turns linear progress into eased progress by running the matching tweeny curve from 0 to 1,
 * which callers scale to their own range. EaseValue keeps no state and does not clamp t, so the
 * caller must; PopInAndHide caps it with std::min first.
 */
#include "engine/anim/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return E::linearEasing::run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticInEasing::run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOutEasing::run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOutEasing::run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOutEasing::run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return E::elasticOutEasing::run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOutEasing::run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOutEasing::run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace engine
