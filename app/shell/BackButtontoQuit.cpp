#include "shell/BackButtontoQuit.h"

#include <QCoreApplication>
#include <QKeyEvent>

BackButtontoQuit::BackButtontoQuit(QObject* parent)
    : QObject(parent)
    , quit_([] { QCoreApplication::quit(); }) {
    // The whole app: the key counts wherever the focus is.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

BackButtontoQuit::~BackButtontoQuit() {
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool BackButtontoQuit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back)) {
            quit_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
