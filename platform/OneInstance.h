#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The rule for the long-lived controllers and services: the first object of
// a class claims the class's static instance field and outlives the scene
// it serves; a later copy, made while the first is alive, removes itself at
// once. Whoever makes them calls claim() first thing, before the object starts.
//
// The rule knows no controller: whoever shows the instances to the screens
// listens to InstanceNotifier::changed.
namespace OneInstance {

// Tells that some instance field was claimed or its object ended.
class InstanceNotifier : public QObject {
    Q_OBJECT

public:
    static InstanceNotifier& get();

signals:
    void changed();

private:
    using QObject::QObject;
};

// True when `self` became the instance. Otherwise `self` is scheduled for
// deletion and the caller skips the rest of its set-up.
template <class T> bool claim(QPointer<T>& field, T* self) {
    if (field && field != self) {
        self->deleteLater();
        return false;
    }
    field = self;
    QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
    InstanceNotifier& notifier = InstanceNotifier::get();
    QObject::connect(self, &QObject::destroyed, &notifier, &InstanceNotifier::changed);
    emit notifier.changed();
    return true;
}

// Puts the instance under the application, out of any scene, so that
// unloading a scene keeps it.
inline void keepAcrossScenes(QObject* self) {
    if (auto* app = QCoreApplication::instance(); app && self->thread() == app->thread())
        self->setParent(app);
}

} // namespace OneInstance
