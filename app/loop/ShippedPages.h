// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sdk/LocalSdkSettings.h"

// The pages the game ships (content/pages, installed in share/games/bellybash/pages): the privacy
// policy, the terms of use, how to rate the game, and the credits behind the studio button. The
// buttons open these instead of addresses on the web that may not exist.
std::filesystem::path ShippedPagesDir();

// "file:///.../pages/<file>" with the path percent-encoded; empty when the page is not there.
std::string ShippedPageUrl(std::string_view file);

// `settings` with the privacy, terms and rating pages set to the shipped ones.
engine::LocalSdkSettings WithShippedPages(engine::LocalSdkSettings settings);

// The studio button's page: the credits.
std::string StudioPageUrl();
