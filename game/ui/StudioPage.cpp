/*
 * Keeps one process-wide page address and one borrowed opener, and passes the address to the
 * opener on request. Both live in function-local statics reached through references, so setting,
 * clearing and opening all act on the same two values.
 */
#include "game/ui/StudioPage.h"

#include "engine/log/Log.h"
#include "engine/sdk/OpenableUrl.h"
#include "engine/sdk/UrlOpener.h"

namespace {

std::string& CurrentUrl() {
    static std::string url;
    return url;
}

engine::UrlOpener*& CurrentOpener() {
    static engine::UrlOpener* opener = nullptr;
    return opener;
}

}  // namespace

const std::string& StudioPage::Url() { return CurrentUrl(); }

bool StudioPage::SetUrl(const std::string& url) {
    if (!engine::IsOpenableUrl(url)) {
        engine::Log::Error("Studio page: not a page address, keeping '" + CurrentUrl() + "'");
        return false;
    }
    CurrentUrl() = url;
    return true;
}

void StudioPage::Forget() { CurrentUrl().clear(); }

void StudioPage::SetOpener(engine::UrlOpener* opener) { CurrentOpener() = opener; }

bool StudioPage::Open() {
    engine::UrlOpener* opener = CurrentOpener();
    // The address is checked before the opener, so with neither set the log reports the missing
    // page.
    if (CurrentUrl().empty()) {
        engine::Log::Info("Studio page: no page set");
        return false;
    }
    if (!opener) {
        engine::Log::Info("Studio page: no opener, not opening " + CurrentUrl());
        return false;
    }
    return opener->Open(CurrentUrl());
}
