#pragma once

#include "widgets/ModalWindow.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace Quorvane {

// The explanations behind the day page's info buttons: one operation per
// term, each showing that term's title and text in the one modal window
// `tooltipmodal` and announcing that a pop-up now covers the page (opened).
// Both texts are looked up at every opening, never kept.
class ToolTipController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModalWindow* tooltipmodal MEMBER tooltipmodal NOTIFY tooltipmodalChanged)

public:
    // A title term and its description term, the title followed by "tooltip".
    struct Explanation {
        const char* title;
        const char* description;
    };
    // The items explained, in the order of the operations below.
    enum Item {
        ChineseDate,
        SkyEarth,
        Suitable,
        NotSuitable,
        GoodGod,
        BadGod,
        Chung,
        Construct,
        HappyGod,
        Baby,
        Star,
        Naing,
        Banjoe,
        LastSolar,
        NextSolar,
        Constell,
        DatePicking,
        ItemCount
    };
    static const std::array<Explanation, ItemCount>& explanations();

    using QObject::QObject;

    QPointer<ModalWindow> tooltipmodal;

    Q_INVOKABLE void ChineseDateTooltip() { show(ChineseDate); }
    Q_INVOKABLE void SkyEarthTooltip() { show(SkyEarth); }
    Q_INVOKABLE void SuitableTooltip() { show(Suitable); }
    Q_INVOKABLE void NotSuitableTooltip() { show(NotSuitable); }
    Q_INVOKABLE void GoodGodTooltip() { show(GoodGod); }
    Q_INVOKABLE void BadGodTooltip() { show(BadGod); }
    Q_INVOKABLE void ChungTooltip() { show(Chung); }
    Q_INVOKABLE void ConstructTooltip() { show(Construct); }
    Q_INVOKABLE void HappyGodTooltip() { show(HappyGod); }
    Q_INVOKABLE void BadyTooltip() { show(Baby); }
    Q_INVOKABLE void starTooltip() { show(Star); }
    Q_INVOKABLE void naingTooltip() { show(Naing); }
    Q_INVOKABLE void banjoeTooltip() { show(Banjoe); }
    Q_INVOKABLE void lastsolarTooltip() { show(LastSolar); }
    Q_INVOKABLE void nextsolarTooltip() { show(NextSolar); }
    Q_INVOKABLE void constellTooltip() { show(Constell); }
    Q_INVOKABLE void datePickingTooltip() { show(DatePicking); }

signals:
    void tooltipmodalChanged();
    void opened();

private:
    void show(Item item);
};

} // namespace Quorvane
