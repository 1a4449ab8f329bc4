#include "localization/TermLookup.h"
#include "TestSupport.h"
#include "localization/LanguageLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

class TermLookupTest : public QObject {
    Q_OBJECT

private slots:
    void localize_data();
    void localize();
    void skyearthlocalize_data();
    void skyearthlocalize();
    void identityLanguageReturnsTheTerms();
    void languageFollowsOptionThenEnvironment();
    void promptTermsNeverShowTheirKeys_data();
    void promptTermsNeverShowTheirKeys();
    void translationFilesListEveryEngineWord_data();
    void translationFilesListEveryEngineWord();
};

void TermLookupTest::localize_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << u""_s << u""_s;
    QTest::newRow("only spaces") << u"   "_s << u""_s;
    QTest::newRow("two words") << u"祭祀 祈福"_s << u"<祭祀> <祈福>"_s;
    QTest::newRow("engine list, trailing space") << u"祭祀 祈福 "_s << u"<祭祀> <祈福>"_s;
    QTest::newRow("doubled space") << u"祭祀  祈福"_s << u"<祭祀> <祈福>"_s;
    QTest::newRow("leading space") << u" 祭祀 祈福"_s << u"<祭祀> <祈福>"_s;
    QTest::newRow("one word") << u"天德"_s << u"<天德>"_s;
}

void TermLookupTest::localize() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    QCOMPARE(TermLookup::localize(input), expected);
    QCoreApplication::removeTranslator(&language);
}

void TermLookupTest::skyearthlocalize_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pillar") << u"甲辰"_s << u"<甲><辰>"_s;
    QTest::newRow("extra characters ignored") << u"甲辰日"_s << u"<甲><辰>"_s;
}

void TermLookupTest::skyearthlocalize() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    QCOMPARE(TermLookup::skyearthlocalize(input), expected);
    QCoreApplication::removeTranslator(&language);
}

void TermLookupTest::identityLanguageReturnsTheTerms() {
    QCOMPARE(TermLookup::localize(u" 嫁娶  納婿 "_s), u"嫁娶 納婿"_s);
    QCOMPARE(TermLookup::skyearthlocalize(u"癸亥"_s), u"癸亥"_s);
    QCOMPARE(TermLookup::translate(u"喜歡Lumora"_s), u"喜歡Lumora"_s);
}

void TermLookupTest::languageFollowsOptionThenEnvironment() {
    qputenv("ALMANAC_LANG", "en");
    QCOMPARE(LanguageLoader::chooseLanguage(u"zh_TW"_s), u"zh_TW"_s);
    QCOMPARE(LanguageLoader::chooseLanguage(QString()), u"en"_s);
    qunsetenv("ALMANAC_LANG");
    QCOMPARE(LanguageLoader::chooseLanguage(QString()), QLocale::system().name());
}

void TermLookupTest::promptTermsNeverShowTheirKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("Traditional Chinese") << u"zh_TW"_s << u"喜歡 Lumora 嗎？"_s;
    QTest::newRow("Hong Kong") << u"zh_HK"_s << u"喜歡 Lumora 嗎？"_s;
    QTest::newRow("English") << u"en_US"_s << u"Enjoying Lumora?"_s;
    QTest::newRow("no file of its own") << u"de_DE"_s << u"喜歡 Lumora 嗎？"_s;
}

void TermLookupTest::promptTermsNeverShowTheirKeys() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    LanguageLoader loader;
    QVERIFY(loader.install(language));
    QCOMPARE(TermLookup::translate(u"喜歡Lumora"_s), title);
    QVERIFY(TermLookup::translate(u"喜歡LumoraDesc"_s) != u"喜歡LumoraDesc"_s);
}

namespace {

QSet<QString> sourcesOf(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"source")
            sources.insert(xml.readElementText());
        else if (!xml.isStartElement())
            xml.readNext();
    }
    return sources;
}

} // namespace

void TermLookupTest::translationFilesListEveryEngineWord_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral(ALMANAC_TRANSLATIONS_DIR "/almanac_en.ts");
}

void TermLookupTest::translationFilesListEveryEngineWord() {
    QFETCH(QString, file);
    const QSet<QString> sources = sourcesOf(file);
    QVERIFY2(!sources.isEmpty(), qPrintable(file));
    QStringList missing;
    for (const QString& word : engineWords())
        if (!sources.contains(word))
            missing += word;
    for (const QString& label :
         {u"喜神"_s, u"財神"_s, u"福神"_s, u"喜歡Lumora"_s, u"喜歡LumoraDesc"_s})
        if (!sources.contains(label))
            missing += label;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

QTEST_GUILESS_MAIN(TermLookupTest)
#include "TermLookupTest.moc"
