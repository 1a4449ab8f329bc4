#pragma once

#include "services/PushMessages.h"

#include <QMutex>

// Push messages on a desktop, which has no push channel: no token and no
// message ever arrives on its own. A platform layer that has one, or a test,
// hands them in through deliverToken() and deliverMessage() on the main
// thread. Nothing is stored.
class LocalPushMessages final : public PushMessages {
public:
    void setTokenHandler(TokenReceived handler) override;
    void setMessageHandler(MessageReceived handler) override;

    void deliverToken(const QString& token);
    void deliverMessage(const PushMessage& message);

private:
    mutable QMutex mutex_;
    TokenReceived tokenReceived_;
    MessageReceived messageReceived_;
};
