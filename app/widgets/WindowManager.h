#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Switches between the app's full-screen windows by name and tells which one
// is shown. The position of a name in `windows` is the window's index: the
// swipe detectors rely on 0 being the month calendar and 1 "CalendarDetail".
// `windows` starts as the app's windows, appWindows(), in the order of the
// main scene's stack.
class WindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList windows READ windows WRITE setWindows NOTIFY windowsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentWindow READ currentWindow NOTIFY currentIndexChanged)

public:
    explicit WindowManager(QObject* parent = nullptr);

    // The app's windows by name: the one list the main scene and the start
    // options go by.
    static const QStringList& appWindows();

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
    QStringList windows_ = appWindows();
    int currentIndex_ = 0;
};
