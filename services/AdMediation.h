#pragma once

#include <functional>

// The advertising mediation client. The app only starts it: it declares the
// person's consent and do-not-sell choice, then initialises it, and the
// client tells when it is ready.
class AdMediation {
public:
    using Initialised = std::function<void()>;

    virtual ~AdMediation() = default;
    // Called once initialise() has finished, on the main thread.
    virtual void setInitialisedHandler(Initialised handler) = 0;
    virtual void setConsent(bool given) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void initialise() = 0;
};
