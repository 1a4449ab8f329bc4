#include "TestSupport.h"

#include "ChineseCalendarConvert.h"
#include "DayWarnings.h"
#include "EngineHooks.h"
#include "GoodBadCalculator.h"
#include "Spirit.h"
#include "WesternCalendarConvert.h"

#include "services/Services.h"

#include <QMessageLogContext>
#include <QMutex>

#include <cstring>

namespace {

struct TestCollaborators {
    TestCollaborators() {
        services.analytics = &analytics;
        Services::install(&services);
    }
    InMemoryPlatform platform;
    RecordingAnalytics analytics;
    Services services;
};

TestCollaborators& collaborators() {
    static TestCollaborators set;
    return set;
}

// Installed before any test makes a controller.
[[maybe_unused]] const TestCollaborators& installed = collaborators();

} // namespace

InMemoryPlatform& testPlatform() {
    return collaborators().platform;
}

RecordingAnalytics& testAnalytics() {
    return collaborators().analytics;
}

QString BracketTranslator::translate(const char* context, const char* sourceText, const char*,
                                     int) const {
    if (std::strcmp(context, "Term") != 0)
        return {};
    return u'<' + QString::fromUtf8(sourceText) + u'>';
}

namespace {
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strcmp(context.category, "almanac") == 0)
        captured.append(message);
    if (previous)
        previous(type, context, message);
}
} // namespace

LogCapture::LogCapture() {
    captured.clear();
    previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const {
    return captured;
}

QStringList engineWords() {
    using C = ChineseCalendarConvert;
    QStringList words{QString::fromUtf8(C::noinfo)};
    const auto addAll = [&](const auto& table) {
        for (std::string_view t : table)
            words += QString::fromUtf8(t.data(), qsizetype(t.size())).split(u' ');
    };
    addAll(C::sky);
    addAll(C::earth);
    addAll(C::lunarm);
    addAll(C::lunarlm);
    addAll(C::lunard);
    addAll(C::solarterm);
    addAll(WesternCalendarConvert::stringconstellationdate);
    addAll(k_spirit_texts);
    for (const daywarnings::DayWarning& w : daywarnings::k_day_warnings)
        words += QString::fromUtf8(w.text.data(), qsizetype(w.text.size()));
    // The day facts, as the engine gives them over two years: every pillar,
    // officer, mansion and direction comes round within that time.
    const auto add = [&](const std::string& word) {
        words += QString::fromStdString(word);
    };
    for (LocalDateTime d = LocalDateTime::fromCivil(2023, 1, 1);
         d < LocalDateTime::fromCivil(2025, 1, 1); d = d.addDays(1)) {
        C::setDate(d);
        for (const std::string& word :
             {C::getconstructgod(), C::gettwentyeightstarword(), C::gethappygod(), C::getmoneygod(),
              C::getluckygod(), C::getanimalyear(), C::getlunaranimalyear(), C::getanimalday(),
              C::gethitanimalday(), C::getsharpdirection(), C::getbanjoesky(), C::getbanjoeearth(),
              C::getnaingfiveelement()})
            add(word);
        for (const std::string& word : C::getbabygodword())
            add(word);
    }
    addAll(std::array{C::pray,     C::bless,      C::school,   C::work,          C::ask_name,
                      C::marriage, C::moving,     C::bedding,  C::release,       C::building,
                      C::fixdoor,  C::breakhouse, C::fishing,  C::fillholes,     C::decorate,
                      C::plant,    C::drillwell,  C::eatgrass, C::openwarehouse, C::trade});
    return words;
}

int engineHourBranch() {
    return ChineseCalendarConvert::hour.branch;
}

namespace {
void restartEngine() {
    ChineseCalendarConvert::resetForTests();
    GoodBadCalculator::resetForTests();
}
} // namespace

SolarTermFixture::SolarTermFixture(const std::function<QString(QString)>& edit) {
    const auto committed = EngineHooks::readResource("solarterm");
    const std::string fixture =
        edit(QString::fromStdString(committed.value_or(std::string()))).toStdString();
    EngineHooks::setResourceReader([fixture](const std::string& name) {
        return name == "solarterm" ? std::optional<std::string>(fixture) : std::nullopt;
    });
    restartEngine();
}

SolarTermFixture::~SolarTermFixture() {
    EngineHooks::setResourceReader(EngineHooks::folderReader(EngineHooks::defaultResourceFolder()));
    restartEngine();
}
