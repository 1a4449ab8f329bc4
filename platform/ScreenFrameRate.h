#pragma once

#include "platform/FrameRate.h"

// Qt Quick draws in step with the display, so a rate is asked for as a swap
// interval: the number of display refreshes each frame stays up (1 on a
// 60 Hz display for 60 frames per second, 2 on a 120 Hz one). It goes into
// the default surface format and so holds for the windows made from then on.
class ScreenFrameRate final : public FrameRate {
public:
    void request(int framesPerSecond) override;
};
