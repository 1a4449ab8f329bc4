#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the day page shows, element by element, and its hidden share layout
// (the share* twins), as UpdateUIdisplay last composed them. The screen
// design binds each label and picture to one member.
struct DayPageElements {
    Q_GADGET
    QML_VALUE_TYPE(dayPageElements)

    // Date head.
    Q_PROPERTY(QString westerndate MEMBER westerndate)
    Q_PROPERTY(QString westerndate2 MEMBER westerndate2)
    Q_PROPERTY(QString westerndate3 MEMBER westerndate3)
    Q_PROPERTY(QColor westerndate3Color MEMBER westerndate3Color)
    Q_PROPERTY(QString chinesedate MEMBER chinesedate)
    Q_PROPERTY(QString skyearthdate MEMBER skyearthdate)
    Q_PROPERTY(QUrl animalimage MEMBER animalimage)
    // Lists.
    Q_PROPERTY(QString suitable MEMBER suitable)
    Q_PROPERTY(QString notsuitable MEMBER notsuitable)
    Q_PROPERTY(QString GoodGod MEMBER GoodGod)
    Q_PROPERTY(QString BadGod MEMBER BadGod)
    // Day facts.
    Q_PROPERTY(QString Construct MEMBER Construct)
    Q_PROPERTY(QString Chung MEMBER Chung)
    Q_PROPERTY(QString HappyGod MEMBER HappyGod)
    Q_PROPERTY(QString Baby MEMBER Baby)
    Q_PROPERTY(QString twentyeightstar MEMBER twentyeightstar)
    Q_PROPERTY(QString naing MEMBER naing)
    Q_PROPERTY(QString banjoe MEMBER banjoe)
    Q_PROPERTY(QString lastsolar MEMBER lastsolar)
    Q_PROPERTY(QString nextsolar MEMBER nextsolar)
    Q_PROPERTY(QString constell MEMBER constell)
    // Double hours: Time[k - 1] and TimeGood[k - 1] hold Time k and TimeGood k.
    Q_PROPERTY(QStringList Time MEMBER Time)
    Q_PROPERTY(QStringList TimeGood MEMBER TimeGood)
    // Share twins.
    Q_PROPERTY(QString sharewesterndate MEMBER sharewesterndate)
    Q_PROPERTY(QString sharewesterndate2 MEMBER sharewesterndate2)
    Q_PROPERTY(QString sharewesterndate3 MEMBER sharewesterndate3)
    Q_PROPERTY(QColor sharewesterndate3Color MEMBER sharewesterndate3Color)
    Q_PROPERTY(QString sharechinesedate MEMBER sharechinesedate)
    Q_PROPERTY(QString shareskyearthdate MEMBER shareskyearthdate)
    Q_PROPERTY(QString sharesuitable MEMBER sharesuitable)
    Q_PROPERTY(QString sharenotsuitable MEMBER sharenotsuitable)
    Q_PROPERTY(QString shareGoodGod MEMBER shareGoodGod)
    Q_PROPERTY(QString shareBadGod MEMBER shareBadGod)
    Q_PROPERTY(QString shareConstruct MEMBER shareConstruct)
    Q_PROPERTY(QString shareChung MEMBER shareChung)
    Q_PROPERTY(QString shareHappyGod MEMBER shareHappyGod)
    Q_PROPERTY(QString shareBaby MEMBER shareBaby)
    Q_PROPERTY(QString sharetwentyeightstar MEMBER sharetwentyeightstar)
    Q_PROPERTY(QUrl shareanimalimage MEMBER shareanimalimage)
    Q_PROPERTY(QStringList shareTime MEMBER shareTime)
    Q_PROPERTY(QStringList shareTimeGood MEMBER shareTimeGood)
    // Saved-date control.
    Q_PROPERTY(QUrl CalDetailFavIcon MEMBER CalDetailFavIcon)
    Q_PROPERTY(QString CalDetailFavText MEMBER CalDetailFavText)

public:
    QString westerndate, westerndate2, westerndate3;
    QColor westerndate3Color;
    QString chinesedate, skyearthdate;
    QUrl animalimage;

    QString suitable, notsuitable, GoodGod, BadGod;

    QString Construct, Chung, HappyGod, Baby, twentyeightstar, naing, banjoe;
    QString lastsolar, nextsolar, constell;

    QStringList Time, TimeGood;

    QString sharewesterndate, sharewesterndate2, sharewesterndate3;
    QColor sharewesterndate3Color;
    QString sharechinesedate, shareskyearthdate;
    QString sharesuitable, sharenotsuitable, shareGoodGod, shareBadGod;
    QString shareConstruct, shareChung, shareHappyGod, shareBaby, sharetwentyeightstar;
    QUrl shareanimalimage;
    QStringList shareTime, shareTimeGood;

    QUrl CalDetailFavIcon;
    QString CalDetailFavText;
};
