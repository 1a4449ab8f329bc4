#include "services/LogAnalytics.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Until the real service is in, an event is a line of the app's log.
class LogAnalyticsTest : public QObject {
    Q_OBJECT

private slots:
    void eventsGoToTheLog() {
        QTest::ignoreMessage(QtInfoMsg, "Analytics event: search");
        LogAnalytics().logEvent(u"search"_s);
    }
};

QTEST_GUILESS_MAIN(LogAnalyticsTest)
#include "LogAnalyticsTest.moc"
