#pragma once

#include "gestures/TouchSample.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Collects the touches of a window (and mouse drags, as one more touch) and
// hands them on once per frame, as the per-frame step of the swipe
// detectors. It watches the whole window and lets every event through.
// Moves of one touch within one frame are read as one move to the latest
// position.
class PointerTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);

    // The touches gathered since the last frame, in arrival order; clears them.
    TouchFrame takeFrame();

signals:
    void windowChanged();
    // Once per frame in which touches arrived.
    void frameRead(const TouchFrame& touches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(int id, TouchSample sample);
    void endFrame();

    struct Pending {
        int id;
        TouchSample sample;
    };
    QPointer<QQuickWindow> window_;
    QList<Pending> pending_;
    bool mouseHeld_ = false;
};
