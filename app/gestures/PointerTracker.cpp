#include "gestures/PointerTracker.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace {

// Mouse events get an id that no touch point uses.
constexpr int k_mouse_id = -1;

TouchSample::Phase phaseOf(QEventPoint::State state) {
    switch (state) {
    case QEventPoint::Pressed:
        return TouchSample::Phase::Began;
    case QEventPoint::Updated:
        return TouchSample::Phase::Moved;
    case QEventPoint::Released:
        return TouchSample::Phase::Ended;
    default:
        return TouchSample::Phase::Stationary;
    }
}

bool isRealMouse(const QMouseEvent* event) {
    return event->source() == Qt::MouseEventNotSynthesized;
}

} // namespace

void PointerTracker::setWindow(QQuickWindow* window) {
    if (window == window_)
        return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    pending_.clear();
    mouseHeld_ = false;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::afterAnimating, this, &PointerTracker::endFrame);
    }
    emit windowChanged();
}

TouchFrame PointerTracker::takeFrame() {
    TouchFrame frame;
    frame.reserve(pending_.size());
    for (const Pending& p : pending_)
        frame.append(p.sample);
    pending_.clear();
    return frame;
}

void PointerTracker::add(int id, TouchSample sample) {
    if (sample.phase == TouchSample::Phase::Moved) {
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
            if (it->id != id)
                continue;
            if (it->sample.phase == TouchSample::Phase::Moved) {
                it->sample.position = sample.position;
                return;
            }
            break;
        }
    }
    if (sample.phase == TouchSample::Phase::Stationary)
        return;
    pending_.append({id, sample});
    if (window_)
        window_->update(); // make sure a frame comes to read them
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            add(point.id(), {phaseOf(point.state()), point.scenePosition()});
        break;
    case QEvent::TouchCancel:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            add(point.id(), {TouchSample::Phase::Cancelled, point.scenePosition()});
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (isRealMouse(mouse) && mouse->button() == Qt::LeftButton) {
            mouseHeld_ = true;
            add(k_mouse_id, {TouchSample::Phase::Began, mouse->scenePosition()});
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (isRealMouse(mouse) && mouseHeld_)
            add(k_mouse_id, {TouchSample::Phase::Moved, mouse->scenePosition()});
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (isRealMouse(mouse) && mouseHeld_ && mouse->button() == Qt::LeftButton) {
            mouseHeld_ = false;
            add(k_mouse_id, {TouchSample::Phase::Ended, mouse->scenePosition()});
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PointerTracker::endFrame() {
    if (pending_.isEmpty())
        return;
    emit frameRead(takeFrame());
}
