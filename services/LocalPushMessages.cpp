#include "services/LocalPushMessages.h"

void LocalPushMessages::setTokenHandler(TokenReceived handler) {
    const QMutexLocker lock(&mutex_);
    tokenReceived_ = std::move(handler);
}

void LocalPushMessages::setMessageHandler(MessageReceived handler) {
    const QMutexLocker lock(&mutex_);
    messageReceived_ = std::move(handler);
}

void LocalPushMessages::deliverToken(const QString& token) {
    TokenReceived handler;
    {
        const QMutexLocker lock(&mutex_);
        handler = tokenReceived_;
    }
    if (handler)
        handler(token);
}

void LocalPushMessages::deliverMessage(const PushMessage& message) {
    MessageReceived handler;
    {
        const QMutexLocker lock(&mutex_);
        handler = messageReceived_;
    }
    if (handler)
        handler(message);
}
