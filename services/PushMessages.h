#pragma once

#include <QString>

#include <functional>

struct PushMessage {
    QString from;
    QString body;
};

// Push messages: the registration token and the messages addressed to it.
// The handlers may be set from any thread; they are called on the main
// thread.
class PushMessages {
public:
    using TokenReceived = std::function<void(const QString& token)>;
    using MessageReceived = std::function<void(const PushMessage&)>;

    virtual ~PushMessages() = default;
    virtual void setTokenHandler(TokenReceived handler) = 0;
    virtual void setMessageHandler(MessageReceived handler) = 0;
};
