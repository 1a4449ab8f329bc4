#pragma once

#include "gestures/PointerTracker.h"
#include "gestures/SwipeGesture.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What SwipeDetect and SwipeDetectCalendar share: the touches they read
// once per frame, their two settings, and the rule that a detector acts only
// while its own window is shown by the page's window manager.
class SwipeReader : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PointerTracker* touches READ touches WRITE setTouches NOTIFY touchesChanged)
    Q_PROPERTY(float SWIPE_THRESHOLD READ threshold WRITE setThreshold NOTIFY settingsChanged)
    Q_PROPERTY(bool detectSwipeOnlyAfterRelease READ releaseOnly WRITE setReleaseOnly NOTIFY
                   settingsChanged)

public:
    using QObject::QObject;

    PointerTracker* touches() const { return touches_; }
    void setTouches(PointerTracker* touches);
    float threshold() const { return gesture_.SWIPE_THRESHOLD; }
    void setThreshold(float pixels);
    bool releaseOnly() const { return gesture_.detectSwipeOnlyAfterRelease; }
    void setReleaseOnly(bool releaseOnly);
    const SwipeGesture& gesture() const { return gesture_; }

    // The per-frame step: every touch is read, whichever window is shown.
    void readFrame(const TouchFrame& touches);

signals:
    void touchesChanged();
    void settingsChanged();

protected:
    // The window index in which this detector acts.
    virtual int shownWindow() const { return -1; }
    virtual void swipedRight() {}
    virtual void swipedLeft() {}

private:
    QPointer<PointerTracker> touches_;
    SwipeGesture gesture_;
};
