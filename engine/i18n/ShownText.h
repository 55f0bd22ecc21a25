// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "engine/i18n/Catalogue.h"

namespace engine {

// A text component's English source as the active language shows it. The translation is kept and
// worked out again only when the source or the language changes, so drawing a text each frame
// costs one comparison.
class ShownText {
public:
    const std::string& Of(const std::string& source) const {
        if (ActiveCatalogue().empty()) return source;
        if (generation_ != CatalogueGeneration() || source_ != source) {
            source_ = source;
            shown_ = Translate(source);
            generation_ = CatalogueGeneration();
        }
        return shown_;
    }

private:
    mutable std::string source_, shown_;
    mutable std::uint64_t generation_ = 0;
};

}  // namespace engine
