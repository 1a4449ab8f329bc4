#include "localization/TermLookup.h"
#include "TestSupport.h"
#include "localization/LanguageLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

class TermLookupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void localize_data();
    void localize();
    void skyearthlocalize_data();
    void skyearthlocalize();
    void identityLanguageReturnsTheTerms();
    void languageFollowsOptionThenEnvironment();
    void promptTermsNeverShowTheirKeys_data();
    void promptTermsNeverShowTheirKeys();
    void labelsOfCppAndQmlAreFound();
    void translationFilesHoldEveryTermAndLabel_data();
    void translationFilesHoldEveryTermAndLabel();
    void translationFilesAreWhatLupdateMakes_data();
    void translationFilesAreWhatLupdateMakes();

private:
    void translationFiles_data();

    QTemporaryDir tempDir_;
    // The labels of the "Term" context in the app's sources, as lupdate finds them.
    QSet<QString> labels_;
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
    QTest::newRow("no file of its own") << u"de_DE"_s << u"Enjoying Lumora?"_s;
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

// The source texts of the "Term" context of a .ts file.
QSet<QString> termsOf(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source" && context == QLatin1StringView(TermLookup::context))
            sources.insert(xml.readElementText());
    }
    return sources;
}

// Every C++ and QML file of the app, as the lupdate target reads them.
QStringList appSources() {
    QStringList files;
    QDirIterator it(QStringLiteral(ALMANAC_APP_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files += it.next();
    files.sort();
    return files;
}

// Runs lupdate over `sources` into `tsFile` with the lupdate target's options;
// the empty string when it worked, else what it said.
QString lupdate(const QStringList& sources, const QString& tsFile) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ALMANAC_LUPDATE),
                  sources + QStringLiteral(ALMANAC_LUPDATE_OPTIONS).split(u' ') +
                      QStringList{u"-silent"_s, u"-ts"_s, tsFile});
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return u"lupdate failed: "_s + QString::fromLocal8Bit(process.readAll());
    return {};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TermLookupTest::initTestCase() {
    QVERIFY(tempDir_.isValid());
    const QString labelsFile = tempDir_.filePath(u"labels.ts"_s);
    const QString failure = lupdate(appSources(), labelsFile);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    labels_ = termsOf(labelsFile);
}

void TermLookupTest::translationFiles_data() {
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(ALMANAC_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({u"*.ts"_s}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// The labels that the C++ sources look up must reach lupdate as well as the
// QML ones: a label wrapped in a call that lupdate skips would be missing
// from the files and from the labels alike.
void TermLookupTest::labelsOfCppAndQmlAreFound() {
    for (const QString& label : {u"喜神"_s, u"財神"_s, u"福神"_s, u"喜歡Lumora"_s,
                                 u"喜歡LumoraDesc"_s, u"黃曆"_s, u"宜"_s})
        QVERIFY2(labels_.contains(label), qPrintable(label));
}

void TermLookupTest::translationFilesHoldEveryTermAndLabel_data() {
    translationFiles_data();
}

void TermLookupTest::translationFilesHoldEveryTermAndLabel() {
    QFETCH(QString, file);
    const QSet<QString> terms = termsOf(file);
    QStringList missing;
    for (const QString& term : engineWords() + labels_.values())
        if (!terms.contains(term))
            missing += term;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

// Updating a copy changes nothing: the file holds no entry of a term or
// label that is gone, lacks none, and keeps the layout lupdate writes.
void TermLookupTest::translationFilesAreWhatLupdateMakes_data() {
    translationFiles_data();
}

void TermLookupTest::translationFilesAreWhatLupdateMakes() {
    QFETCH(QString, file);
    const QString copy = tempDir_.filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
    const QString failure =
        lupdate(appSources() + QStringList{QStringLiteral(ALMANAC_TERM_SOURCE)}, copy);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(contentOf(copy) == contentOf(file),
             "out of date: cmake --build build --target update_translations");
}

QTEST_GUILESS_MAIN(TermLookupTest)
#include "TermLookupTest.moc"
