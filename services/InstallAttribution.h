#pragma once

#include <QString>

// The install-attribution service: the client for the app's key connects at
// start and again at each resume.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    virtual void connect(const QString& appKey) = 0;
};
