#pragma once

#include "daytexts/DayTexts.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The day page's small window on one activity of 宜 or 忌: why the day suits
// it, forbids it, or neither. The texts are ScoreWhyTexts'; `opened` says
// whether the window shows.
class ActivityExplanation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The day page explains its activities")
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    // 0 suitable, 1 unsuitable, 2 neither.
    Q_PROPERTY(int verdict READ verdict NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QStringList termNames READ termNames NOTIFY changed)
    Q_PROPERTY(QStringList termWeights READ termWeights NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString verdictLine READ verdictLine NOTIFY changed)
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY changed)
    Q_PROPERTY(QString rule READ rule NOTIFY changed)

public:
    using QObject::QObject;

    void open(ScoreWhyTexts texts);
    void close();

    bool opened() const { return opened_; }
    const ScoreWhyTexts& texts() const { return texts_; }
    int verdict() const { return int(texts_.verdict); }
    QString title() const { return texts_.title; }
    QString date() const { return texts_.date; }
    QStringList termNames() const { return texts_.termNames; }
    QStringList termWeights() const { return texts_.termWeights; }
    QString total() const { return texts_.total; }
    QString verdictLine() const { return texts_.verdictLine; }
    QStringList warnings() const { return texts_.warnings; }
    QString rule() const { return texts_.rule; }

signals:
    void changed();

private:
    ScoreWhyTexts texts_;
    bool opened_ = false;
};
