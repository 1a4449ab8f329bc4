#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Switches between the app's full-screen windows by name and tells which one
// is shown. The position of a name in `windows` is the window's index: the
// swipe detectors rely on 0 being the month calendar and 1 "CalendarDetail".
class WindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList windows READ windows WRITE setWindows NOTIFY windowsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentWindow READ currentWindow NOTIFY currentIndexChanged)

public:
    using QObject::QObject;

    QStringList windows() const { return windows_; }
    void setWindows(const QStringList& names);

    int currentIndex() const { return currentIndex_; }
    QString currentWindow() const { return windows_.value(currentIndex_); }

    // Shows the named window; an unknown name is logged and changes nothing.
    Q_INVOKABLE bool openWindow(const QString& name);

signals:
    void windowsChanged();
    void currentIndexChanged();

private:
    QStringList windows_;
    int currentIndex_ = 0;
};
