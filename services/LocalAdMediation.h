#pragma once

#include "services/AdMediation.h"

#include <atomic>

// A mediation client with no ad network behind it: it keeps the consent and
// do-not-sell choices in memory, stores and sends nothing, and reports that
// it is initialised at the main thread's next turn.
class LocalAdMediation final : public AdMediation {
public:
    void setInitialisedHandler(Initialised handler) override;
    void setConsent(bool given) override { consent_ = given; }
    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void initialise() override;

    bool consent() const { return consent_; }
    bool doNotSell() const { return doNotSell_; }

private:
    Initialised initialised_;
    std::atomic<bool> consent_ = false;
    // Until the person has said otherwise, their data may not be sold.
    std::atomic<bool> doNotSell_ = true;
};
