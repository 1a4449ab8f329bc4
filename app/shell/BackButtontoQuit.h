#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Quits the app when the back key (Escape on a desktop) goes down, from any
// screen and over any pop-up. Nothing is asked or saved first: the save file
// is always up to date.
class BackButtontoQuit : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackButtontoQuit(QObject* parent = nullptr);
    ~BackButtontoQuit() override;

    // Tests replace the quitting.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> quit_;
};
