#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the day page shows, element by element, and its hidden share layout
// (the share* twins), as UpdateUIdisplay last composed them. The screen
// design binds each label and picture to one member; a QObject type, so the
// QML tools check the member names. `changed` tells that a new day is in.
class DayPageElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The day page makes its elements")

    // Date head.
    Q_PROPERTY(QString westerndate MEMBER westerndate NOTIFY changed)
    Q_PROPERTY(QString westerndate2 MEMBER westerndate2 NOTIFY changed)
    Q_PROPERTY(QString westerndate3 MEMBER westerndate3 NOTIFY changed)
    Q_PROPERTY(QColor westerndate3Color MEMBER westerndate3Color NOTIFY changed)
    Q_PROPERTY(QString chinesedate MEMBER chinesedate NOTIFY changed)
    Q_PROPERTY(QString skyearthdate MEMBER skyearthdate NOTIFY changed)
    Q_PROPERTY(QUrl animalimage MEMBER animalimage NOTIFY changed)
    // Lists.
    Q_PROPERTY(QString suitable MEMBER suitable NOTIFY changed)
    Q_PROPERTY(QString notsuitable MEMBER notsuitable NOTIFY changed)
    Q_PROPERTY(QString GoodGod MEMBER GoodGod NOTIFY changed)
    Q_PROPERTY(QString BadGod MEMBER BadGod NOTIFY changed)
    // The same lists term by term, as the page lays them out: a translated
    // term may hold spaces and must not break across lines.
    Q_PROPERTY(QStringList suitableTerms MEMBER suitableTerms NOTIFY changed)
    Q_PROPERTY(QStringList notsuitableTerms MEMBER notsuitableTerms NOTIFY changed)
    Q_PROPERTY(QStringList GoodGodTerms MEMBER GoodGodTerms NOTIFY changed)
    Q_PROPERTY(QStringList BadGodTerms MEMBER BadGodTerms NOTIFY changed)
    // Day facts.
    Q_PROPERTY(QString Construct MEMBER Construct NOTIFY changed)
    Q_PROPERTY(QString Chung MEMBER Chung NOTIFY changed)
    Q_PROPERTY(QString HappyGod MEMBER HappyGod NOTIFY changed)
    Q_PROPERTY(QString Baby MEMBER Baby NOTIFY changed)
    Q_PROPERTY(QString twentyeightstar MEMBER twentyeightstar NOTIFY changed)
    Q_PROPERTY(QString naing MEMBER naing NOTIFY changed)
    Q_PROPERTY(QString banjoe MEMBER banjoe NOTIFY changed)
    Q_PROPERTY(QString lastsolar MEMBER lastsolar NOTIFY changed)
    Q_PROPERTY(QString nextsolar MEMBER nextsolar NOTIFY changed)
    Q_PROPERTY(QString constell MEMBER constell NOTIFY changed)
    // Double hours: Time[k - 1] and TimeGood[k - 1] hold Time k and TimeGood k.
    Q_PROPERTY(QStringList Time MEMBER Time NOTIFY changed)
    Q_PROPERTY(QStringList TimeGood MEMBER TimeGood NOTIFY changed)
    // The kind of each mark (HourKind), which the screens draw by: the mark's
    // text is translated.
    Q_PROPERTY(QList<int> TimeKind MEMBER TimeKind NOTIFY changed)
    // Share twins.
    Q_PROPERTY(QString sharewesterndate MEMBER sharewesterndate NOTIFY changed)
    Q_PROPERTY(QString sharewesterndate2 MEMBER sharewesterndate2 NOTIFY changed)
    Q_PROPERTY(QString sharewesterndate3 MEMBER sharewesterndate3 NOTIFY changed)
    Q_PROPERTY(QColor sharewesterndate3Color MEMBER sharewesterndate3Color NOTIFY changed)
    Q_PROPERTY(QString sharechinesedate MEMBER sharechinesedate NOTIFY changed)
    Q_PROPERTY(QString shareskyearthdate MEMBER shareskyearthdate NOTIFY changed)
    Q_PROPERTY(QString sharesuitable MEMBER sharesuitable NOTIFY changed)
    Q_PROPERTY(QString sharenotsuitable MEMBER sharenotsuitable NOTIFY changed)
    Q_PROPERTY(QString shareGoodGod MEMBER shareGoodGod NOTIFY changed)
    Q_PROPERTY(QString shareBadGod MEMBER shareBadGod NOTIFY changed)
    Q_PROPERTY(QStringList sharesuitableTerms MEMBER sharesuitableTerms NOTIFY changed)
    Q_PROPERTY(QStringList sharenotsuitableTerms MEMBER sharenotsuitableTerms NOTIFY changed)
    Q_PROPERTY(QStringList shareGoodGodTerms MEMBER shareGoodGodTerms NOTIFY changed)
    Q_PROPERTY(QStringList shareBadGodTerms MEMBER shareBadGodTerms NOTIFY changed)
    Q_PROPERTY(QString shareConstruct MEMBER shareConstruct NOTIFY changed)
    Q_PROPERTY(QString shareChung MEMBER shareChung NOTIFY changed)
    Q_PROPERTY(QString shareHappyGod MEMBER shareHappyGod NOTIFY changed)
    Q_PROPERTY(QString shareBaby MEMBER shareBaby NOTIFY changed)
    Q_PROPERTY(QString sharetwentyeightstar MEMBER sharetwentyeightstar NOTIFY changed)
    Q_PROPERTY(QUrl shareanimalimage MEMBER shareanimalimage NOTIFY changed)
    Q_PROPERTY(QStringList shareTime MEMBER shareTime NOTIFY changed)
    Q_PROPERTY(QStringList shareTimeGood MEMBER shareTimeGood NOTIFY changed)
    Q_PROPERTY(QList<int> shareTimeKind MEMBER shareTimeKind NOTIFY changed)
    // The activities of the two lists, each a tap target: translated names
    // and Activity indexes, in list order. Empty on a day whose warning
    // replaces the suitable list.
    Q_PROPERTY(QStringList suitableNames MEMBER suitableNames NOTIFY changed)
    Q_PROPERTY(QList<int> suitableIds MEMBER suitableIds NOTIFY changed)
    Q_PROPERTY(QStringList notsuitableNames MEMBER notsuitableNames NOTIFY changed)
    Q_PROPERTY(QList<int> notsuitableIds MEMBER notsuitableIds NOTIFY changed)
    // The day's festival under the lunar date; empty when none.
    Q_PROPERTY(QString festival MEMBER festival NOTIFY changed)
    // The user's people whom the day clashes with, one line each, and what
    // the card says when there is none.
    Q_PROPERTY(QStringList clashAlerts MEMBER clashAlerts NOTIFY changed)
    Q_PROPERTY(QString clashSummary MEMBER clashSummary NOTIFY changed)
    // Why almanacs may differ on the day, behind its sign; empty on a plain day.
    Q_PROPERTY(QString uncertainText MEMBER uncertainText NOTIFY changed)
    // The day's god of the twelve with its 黃道 or 黑道, shown by the date,
    // and the god of each double hour, in its cell; the rest of the
    // date-picking facts fill their own section, one text a row (the season
    // period and the day's star empty when the day has none).
    Q_PROPERTY(QString dayGod MEMBER dayGod NOTIFY changed)
    Q_PROPERTY(bool dayGodYellow MEMBER dayGodYellow NOTIFY changed)
    Q_PROPERTY(QStringList HourGod MEMBER HourGod NOTIFY changed)
    Q_PROPERTY(QList<bool> HourGodYellow MEMBER HourGodYellow NOTIFY changed)
    Q_PROPERTY(QString nineStars MEMBER nineStars NOTIFY changed)
    Q_PROPERTY(QString seasonPeriod MEMBER seasonPeriod NOTIFY changed)
    Q_PROPERTY(QString pentad MEMBER pentad NOTIFY changed)
    Q_PROPERTY(QString moonPhase MEMBER moonPhase NOTIFY changed)
    Q_PROPERTY(QString xunkong MEMBER xunkong NOTIFY changed)
    Q_PROPERTY(QString taisui MEMBER taisui NOTIFY changed)
    // Saved-date control.
    Q_PROPERTY(QUrl CalDetailFavIcon MEMBER CalDetailFavIcon NOTIFY changed)
    Q_PROPERTY(QString CalDetailFavText MEMBER CalDetailFavText NOTIFY changed)
    // For the reader, beside the texts above. The day warning that took the
    // suitable list's place, empty on other days, so that it shows as a
    // warning and not as a list.
    Q_PROPERTY(QString daywarning MEMBER daywarning NOTIFY changed)
    Q_PROPERTY(QString sharedaywarning MEMBER sharedaywarning NOTIFY changed)
    // Under the animal picture, which animal it is: the day's ("龍日").
    Q_PROPERTY(QString animalcaption MEMBER animalcaption NOTIFY changed)
    // Each double hour's clock span ("23–01") and the hour told as one item
    // (pillar, span and mark) for screen readers.
    Q_PROPERTY(QStringList TimeSpan MEMBER TimeSpan NOTIFY changed)
    Q_PROPERTY(QStringList TimeName MEMBER TimeName NOTIFY changed)
    // Where the day stands (DayPosition): the day buttons' ends, the way back
    // to today, and the double hour of now (0-11, or -1 on another day).
    Q_PROPERTY(bool hasprevday MEMBER hasprevday NOTIFY changed)
    Q_PROPERTY(bool hasnextday MEMBER hasnextday NOTIFY changed)
    Q_PROPERTY(bool todayoffered MEMBER todayoffered NOTIFY changed)
    Q_PROPERTY(int currenthour MEMBER currenthour NOTIFY changed)

public:
    // The mark of a double hour: 吉, 凶 or 平.
    enum HourKind { LuckyHour, UnluckyHour, NeutralHour };
    Q_ENUM(HourKind)

    using QObject::QObject;

    QString westerndate, westerndate2, westerndate3;
    QColor westerndate3Color;
    QString chinesedate, skyearthdate;
    QUrl animalimage;

    QString suitable, notsuitable, GoodGod, BadGod;
    QStringList suitableTerms, notsuitableTerms, GoodGodTerms, BadGodTerms;

    QString Construct, Chung, HappyGod, Baby, twentyeightstar, naing, banjoe;
    QString lastsolar, nextsolar, constell;

    QStringList Time, TimeGood;
    QList<int> TimeKind;

    QString sharewesterndate, sharewesterndate2, sharewesterndate3;
    QColor sharewesterndate3Color;
    QString sharechinesedate, shareskyearthdate;
    QString sharesuitable, sharenotsuitable, shareGoodGod, shareBadGod;
    QStringList sharesuitableTerms, sharenotsuitableTerms, shareGoodGodTerms, shareBadGodTerms;
    QString shareConstruct, shareChung, shareHappyGod, shareBaby, sharetwentyeightstar;
    QUrl shareanimalimage;
    QStringList shareTime, shareTimeGood;
    QList<int> shareTimeKind;

    QStringList suitableNames, notsuitableNames;
    QList<int> suitableIds, notsuitableIds;
    QString festival;
    QStringList clashAlerts;
    QString clashSummary;

    QString uncertainText;
    QString dayGod;
    bool dayGodYellow = false;
    QStringList HourGod;
    QList<bool> HourGodYellow;
    QString nineStars, seasonPeriod, pentad, moonPhase, xunkong, taisui;

    QUrl CalDetailFavIcon;
    QString CalDetailFavText;

    QString daywarning, sharedaywarning, animalcaption;
    QStringList TimeSpan, TimeName;
    bool hasprevday = true, hasnextday = true, todayoffered = false;
    int currenthour = -1;

signals:
    void changed();
};
