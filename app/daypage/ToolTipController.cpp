#include "daypage/ToolTipController.h"

#include "localization/TermLookup.h"
#include "platform/Log.h"

namespace Quorvane {

namespace {

using Explanation = ToolTipController::Explanation;

constexpr std::array<Explanation, ToolTipController::ItemCount> k_explanations = {{
    {QT_TRANSLATE_NOOP("Term", "農曆"), QT_TRANSLATE_NOOP("Term", "農曆tooltip")},
    {QT_TRANSLATE_NOOP("Term", "干支"), QT_TRANSLATE_NOOP("Term", "干支tooltip")},
    {QT_TRANSLATE_NOOP("Term", "宜"), QT_TRANSLATE_NOOP("Term", "宜tooltip")},
    {QT_TRANSLATE_NOOP("Term", "忌"), QT_TRANSLATE_NOOP("Term", "忌tooltip")},
    {QT_TRANSLATE_NOOP("Term", "吉神"), QT_TRANSLATE_NOOP("Term", "吉神tooltip")},
    {QT_TRANSLATE_NOOP("Term", "凶神"), QT_TRANSLATE_NOOP("Term", "凶神tooltip")},
    {QT_TRANSLATE_NOOP("Term", "沖"), QT_TRANSLATE_NOOP("Term", "沖tooltip")},
    {QT_TRANSLATE_NOOP("Term", "十二建除"), QT_TRANSLATE_NOOP("Term", "十二建除tooltip")},
    {QT_TRANSLATE_NOOP("Term", "喜神"), QT_TRANSLATE_NOOP("Term", "喜神tooltip")},
    {QT_TRANSLATE_NOOP("Term", "每日胎神"), QT_TRANSLATE_NOOP("Term", "每日胎神tooltip")},
    {QT_TRANSLATE_NOOP("Term", "廿八星宿"), QT_TRANSLATE_NOOP("Term", "廿八星宿tooltip")},
    {QT_TRANSLATE_NOOP("Term", "納音五行"), QT_TRANSLATE_NOOP("Term", "納音五行tooltip")},
    {QT_TRANSLATE_NOOP("Term", "彭祖百忌"), QT_TRANSLATE_NOOP("Term", "彭祖百忌tooltip")},
    {QT_TRANSLATE_NOOP("Term", "上個節氣"), QT_TRANSLATE_NOOP("Term", "上個節氣tooltip")},
    {QT_TRANSLATE_NOOP("Term", "下個節氣"), QT_TRANSLATE_NOOP("Term", "下個節氣tooltip")},
    {QT_TRANSLATE_NOOP("Term", "星座"), QT_TRANSLATE_NOOP("Term", "星座tooltip")},
    {QT_TRANSLATE_NOOP("Term", "擇吉參考"), QT_TRANSLATE_NOOP("Term", "擇吉參考tooltip")},
}};

} // namespace

const std::array<Explanation, ToolTipController::ItemCount>& ToolTipController::explanations() {
    return k_explanations;
}

void ToolTipController::show(Item item) {
    if (!tooltipmodal) {
        Log::error(QStringLiteral("No window for the explanations"));
        return;
    }
    const Explanation& terms = k_explanations[item];
    tooltipmodal->setTitle(TermLookup::label(terms.title));
    tooltipmodal->setDescription(TermLookup::label(terms.description));
    tooltipmodal->applyTexts();
    tooltipmodal->openWindow();
    emit opened();
}

} // namespace Quorvane
