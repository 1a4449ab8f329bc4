#pragma once

#include "services/Services.h"

#include <QMutex>
#include <QStringList>

#include <atomic>

#include <utility>

// Service fakes for tests. Each call is written, in order, to one CallLog
// shared by all of them ("mediation.setConsent(true)"), so a test can read
// the start-up as one sequence; the services' own completions wait until
// the test gives them.

// Thread-safe: the dependency check's completion calls services off the
// main thread.
class CallLog {
public:
    void add(const QString& call) {
        const QMutexLocker lock(&mutex_);
        calls_.append(call);
    }
    QStringList calls() const {
        const QMutexLocker lock(&mutex_);
        return calls_;
    }
    void clear() {
        const QMutexLocker lock(&mutex_);
        calls_.clear();
    }

private:
    mutable QMutex mutex_;
    QStringList calls_;
};

inline QString onOff(bool value) {
    return value ? QStringLiteral("(true)") : QStringLiteral("(false)");
}

// Keeps every event, whether collection is on or not.
class RecordingAnalytics final : public Analytics {
public:
    void setCollectionEnabled(bool enabled) override {
        collecting = enabled;
        if (log)
            log->add(QStringLiteral("analytics.setCollectionEnabled") + onOff(enabled));
    }
    void logEvent(const QString& name) override { events.append(name); }

    QStringList events;
    std::atomic<bool> collecting = false;
    CallLog* log = nullptr;
};

class RecordingMediation final : public AdMediation {
public:
    explicit RecordingMediation(CallLog& log)
        : log_(log) {}
    void setInitialisedHandler(Initialised handler) override {
        log_.add(QStringLiteral("mediation.setInitialisedHandler"));
        initialised = std::move(handler);
    }
    void setConsent(bool given) override {
        log_.add(QStringLiteral("mediation.setConsent") + onOff(given));
    }
    void setDoNotSell(bool doNotSell) override {
        log_.add(QStringLiteral("mediation.setDoNotSell") + onOff(doNotSell));
    }
    void initialise() override { log_.add(QStringLiteral("mediation.initialise")); }

    Initialised initialised;

private:
    CallLog& log_;
};

// Counts the connects and keeps the keys, which the call log leaves out.
class RecordingAttribution final : public InstallAttribution {
public:
    explicit RecordingAttribution(CallLog& log)
        : log_(log) {}
    void connect(const QString& appKey) override {
        log_.add(QStringLiteral("attribution.connect"));
        keys.append(appKey);
    }

    QStringList keys;

private:
    CallLog& log_;
};

class RecordingDependencyCheck final : public DependencyCheck {
public:
    explicit RecordingDependencyCheck(CallLog& log)
        : log_(log) {}
    void check(Done done) override {
        log_.add(QStringLiteral("dependencies.check"));
        pending = std::move(done);
    }
    // Completes the check, on the caller's thread.
    void finish(const DependencyStatus& status) {
        if (Done done = std::exchange(pending, nullptr))
            done(status);
    }

    Done pending;

private:
    CallLog& log_;
};

class RecordingCrashReporter final : public CrashReporter {
public:
    explicit RecordingCrashReporter(CallLog& log)
        : log_(log) {}
    void setReportUncaughtExceptionsAsFatal(bool fatal) override {
        log_.add(QStringLiteral("crashReporter.setReportUncaughtExceptionsAsFatal") + onOff(fatal));
    }

private:
    CallLog& log_;
};

class RecordingRemoteSettings final : public RemoteSettings {
public:
    explicit RecordingRemoteSettings(CallLog& log)
        : log_(log) {}
    void fetch(Fetched done) override {
        log_.add(QStringLiteral("remoteSettings.fetch"));
        pendingFetch = std::move(done);
    }
    void activate(Activated done) override {
        log_.add(QStringLiteral("remoteSettings.activate"));
        pendingActivation = std::move(done);
    }
    QJsonObject values() const override { return {}; }

    void completeFetch(const FetchTask& task) {
        if (Fetched done = std::exchange(pendingFetch, nullptr))
            done(task);
    }
    void completeActivation() {
        if (Activated done = std::exchange(pendingActivation, nullptr))
            done();
    }

    Fetched pendingFetch;
    Activated pendingActivation;

private:
    CallLog& log_;
};

class RecordingPushMessages final : public PushMessages {
public:
    explicit RecordingPushMessages(CallLog& log)
        : log_(log) {}
    void setTokenHandler(TokenReceived handler) override {
        log_.add(QStringLiteral("push.setTokenHandler"));
        tokenReceived = std::move(handler);
    }
    void setMessageHandler(MessageReceived handler) override {
        log_.add(QStringLiteral("push.setMessageHandler"));
        messageReceived = std::move(handler);
    }

    TokenReceived tokenReceived;
    MessageReceived messageReceived;

private:
    CallLog& log_;
};

// All of the above, installed as the current services while it lives.
class RecordingServices {
public:
    RecordingServices() {
        analytics.log = &calls;
        set_.analytics = &analytics;
        set_.mediation = &mediation;
        set_.attribution = &attribution;
        set_.dependencies = &dependencies;
        set_.crashReporter = &crashReporter;
        set_.remoteSettings = &remoteSettings;
        set_.push = &push;
        Services::install(&set_);
    }
    ~RecordingServices() { Services::install(nullptr); }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    CallLog calls;
    RecordingAnalytics analytics;
    RecordingMediation mediation{calls};
    RecordingAttribution attribution{calls};
    RecordingDependencyCheck dependencies{calls};
    RecordingCrashReporter crashReporter{calls};
    RecordingRemoteSettings remoteSettings{calls};
    RecordingPushMessages push{calls};

private:
    Services set_;
};
