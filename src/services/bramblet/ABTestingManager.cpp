/*
 * Picks the player's test sample by hashing the device key and keeps the result, even an empty
 * one, for later calls.
 */
#include "services/bramblet/ABTestingManager.h"

#include <cstdint>

#include "services/bramblet/TVConfig.h"

namespace Tarvell::Bramblet {

namespace {
// FNV-1a: stable across runs and builds, unlike std::hash.
uint64_t StableHash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char character : text) {
        hash ^= character;
        hash *= 1099511628211ull;
    }
    return hash;
}
}  // namespace

const std::string& ABTestingManager::GetPlayerSample() {
    if (_sample) return *_sample;
    std::string sample;
    if (TVConfig* config = TVConfig::GetInstance()) {
        if (!config->ABSamples.empty()) {
            // The remainder keeps the index in range: with 3 samples a hash of 10 picks index 1.
            // Adding or reordering samples can move a device to another one.
            sample = config->ABSamples[StableHash(TVConfig::GetDeviceKey()) % config->ABSamples.size()];
        }
#ifndef NDEBUG
        if (!config->ABForcedSample.empty()) sample = config->ABForcedSample;
#endif
    }
    _sample = std::move(sample);
    return *_sample;
}

}  // namespace Tarvell::Bramblet
