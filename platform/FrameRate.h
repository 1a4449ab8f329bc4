#pragma once

// The rate at which the platform draws the app's frames.
class FrameRate {
public:
    virtual ~FrameRate() = default;
    virtual void request(int framesPerSecond) = 0;
};
