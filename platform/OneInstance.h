#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The rule for the long-lived controllers and services: the first object of
// a class claims the class's static instance field and outlives the scene
// that created it; a later copy, made while the first is alive, removes
// itself at once. Call claim() first thing, from classBegin().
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

// Moves the instance out of its scene so that unloading the scene keeps it;
// call from componentComplete(), once the scene has set the parent.
inline void keepAcrossScenes(QObject* self) {
    if (auto* app = QCoreApplication::instance(); app && self->thread() == app->thread())
        self->setParent(app);
}

} // namespace OneInstance
