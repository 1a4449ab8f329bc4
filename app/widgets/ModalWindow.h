#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A modal window with a title and a description. The texts set with
// setTitle/setDescription reach the labels only when applyTexts() is asked,
// so a caller can prepare both and show them together.
class ModalWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsApplied)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsApplied)
    Q_PROPERTY(bool opened READ isOpen NOTIFY openedChanged)

public:
    using QObject::QObject;

    void setTitle(const QString& title) { pendingTitle_ = title; }
    void setDescription(const QString& description) { pendingDescription_ = description; }
    void applyTexts();

    QString titleText() const { return titleText_; }
    QString descriptionText() const { return descriptionText_; }
    bool isOpen() const { return open_; }

    Q_INVOKABLE void openWindow();
    Q_INVOKABLE void closeWindow();

signals:
    void textsApplied();
    void openedChanged();

private:
    QString pendingTitle_, pendingDescription_;
    QString titleText_, descriptionText_;
    bool open_ = false;
};
