#pragma once

#include "services/InstallAttribution.h"

#include <atomic>

// Install attribution that stays on the device: it counts its connects in
// memory and keeps no copy of the key.
class LocalAttribution final : public InstallAttribution {
public:
    void connect(const QString& appKey) override;

    int connects() const { return connects_; }

private:
    std::atomic<int> connects_ = 0;
};
