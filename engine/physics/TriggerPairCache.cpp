/*
 * Keeps overlap answers in a reusable array of records, each reached through an index held in the
 * broadphase pair itself. Find and Store both mark the record as seen, and EndStep frees those
 * left unmarked, so it must run after all of a step's lookups. Freed slots go on a list that Store
 * draws from before growing the array.
 */
#include "engine/physics/TriggerPairCache.h"

namespace engine {

namespace {
// The pair's spare field holds the record's index plus one; zero (Bullet's default) means none.
std::uintptr_t SlotOf(const btBroadphasePair& pair) { return reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1); }
}  // namespace

TriggerPairCache::Record* TriggerPairCache::RecordOf(const btBroadphasePair& pair) {
    const std::uintptr_t slot = SlotOf(pair);
    if (slot == 0 || slot > records_.size()) return nullptr;
    Record& r = records_[slot - 1];
    // The index alone proves nothing, as its slot may have been freed or handed to another pair;
    // the proxies must match as well.
    if (!r.inUse || r.proxy0 != pair.m_pProxy0 || r.proxy1 != pair.m_pProxy1) return nullptr;
    return &r;
}

const TriggerPairCache::Decision* TriggerPairCache::Find(const btBroadphasePair& pair, std::uint32_t version0,
                                                         std::uint32_t version1) {
    Record* r = RecordOf(pair);
    if (!r) return nullptr;
    // Marked before the versions are compared: a stale record still belongs to a live pair, and
    // Store will refill it.
    MarkSeen(*r);
    if (r->version0 != version0 || r->version1 != version1) return nullptr;
    return &r->decision;
}

void TriggerPairCache::Store(btBroadphasePair& pair, std::uint32_t version0, std::uint32_t version1,
                             const Decision& decision) {
    Record* r = RecordOf(pair);
    if (!r) {
        std::uint32_t index = 0;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(records_.size());
            // Growing may move the records, so a pointer from Find must not be kept across Store.
            records_.emplace_back();
        }
        r = &records_[index];
        r->inUse = true;
        r->proxy0 = pair.m_pProxy0;
        r->proxy1 = pair.m_pProxy1;
        pair.m_internalInfo1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) + 1);
    }
    r->version0 = version0;
    r->version1 = version1;
    MarkSeen(*r);
    r->decision = decision;
}

void TriggerPairCache::MarkSeen(Record& r) {
    // Find and then Store can mark one record twice in a step; counting it once keeps the total
    // comparable with recordCount.
    if (r.seenStep == step_) return;
    r.seenStep = step_;
    ++seenThisStep_;
}

void TriggerPairCache::EndStep() {
    const bool allSeen = seenThisStep_ == recordCount();
    seenThisStep_ = 0;
    if (allSeen) {  // every record still has its pair: nothing to reclaim
        ++step_;
        return;
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& r = records_[i];
        if (!r.inUse || r.seenStep == step_) continue;
        // Clearing inUse also makes RecordOf reject an old index that still points here.
        r = Record{};
        free_.push_back(static_cast<std::uint32_t>(i));
    }
    ++step_;
}

}  // namespace engine
