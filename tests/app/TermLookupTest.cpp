#include "localization/TermLookup.h"
#include "TestSupport.h"
#include "daypage/ToolTipController.h"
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
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void variantTermsShowTheStandardWord_data();
    void variantTermsShowTheStandardWord();
    void labelsOfCppAndQmlAreFound();
    void translationFilesHoldEveryTermAndLabel_data();
    void translationFilesHoldEveryTermAndLabel();
    void translationFilesAreWhatLupdateMakes_data();
    void translationFilesAreWhatLupdateMakes();
    void everyTermReadsInEachLanguage_data();
    void everyTermReadsInEachLanguage();

private:
    void translationFiles_data();

    QTemporaryDir tempDir_;
    // The labels of the "Term" context in the app's sources, as lupdate finds
    // them, and their notes where a label has one.
    QSet<QString> labels_;
    QList<std::pair<QString, QString>> notedLabels_;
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

// Chinese of Taiwan, Hong Kong and Macao reads Traditional, of China and
// Singapore Simplified, and every other language English; the prompt's keys
// never show.
void TermLookupTest::languageFollowsTheLocale_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("almanac");
    QTest::addColumn<QString>("title");
    const QString traditional = u"喜歡 Lumora 嗎？"_s;
    const QString simplified = u"喜欢 Lumora 吗？"_s;
    const QString english = u"Enjoying Lumora?"_s;
    QTest::newRow("Taiwan") << u"zh_TW"_s << u"黃曆"_s << traditional;
    QTest::newRow("Hong Kong") << u"zh_HK"_s << u"黃曆"_s << traditional;
    QTest::newRow("Macao") << u"zh_MO"_s << u"黃曆"_s << traditional;
    QTest::newRow("China") << u"zh_CN"_s << u"黄历"_s << simplified;
    QTest::newRow("Singapore") << u"zh_SG"_s << u"黄历"_s << simplified;
    QTest::newRow("United States") << u"en_US"_s << u"Almanac"_s << english;
    QTest::newRow("Britain") << u"en_GB"_s << u"Almanac"_s << english;
    QTest::newRow("German") << u"de_DE"_s << u"Almanac"_s << english;
    QTest::newRow("Japanese") << u"ja_JP"_s << u"Almanac"_s << english;
}

void TermLookupTest::languageFollowsTheLocale() {
    QFETCH(QString, language);
    QFETCH(QString, almanac);
    QFETCH(QString, title);
    LanguageLoader loader;
    QVERIFY(loader.install(language));
    QCOMPARE(TermLookup::translate(u"黃曆"_s), almanac);
    QCOMPARE(TermLookup::translate(u"喜歡Lumora"_s), title);
    QVERIFY(TermLookup::translate(u"喜歡LumoraDesc"_s) != u"喜歡LumoraDesc"_s);
}

// The engine writes 榖雨 and 納釆問名 with variant characters and keeps them
// as its terms; every language shows the standard word.
void TermLookupTest::variantTermsShowTheStandardWord_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Traditional 榖雨") << u"zh_TW"_s << u"榖雨"_s << u"穀雨"_s;
    QTest::newRow("Traditional 納釆問名") << u"zh_TW"_s << u"納釆問名"_s << u"納采問名"_s;
    QTest::newRow("Simplified 榖雨") << u"zh_CN"_s << u"榖雨"_s << u"谷雨"_s;
    QTest::newRow("Simplified 納釆問名") << u"zh_CN"_s << u"納釆問名"_s << u"纳采问名"_s;
    QTest::newRow("English 榖雨") << u"en"_s << u"榖雨"_s << u"Grain Rain"_s;
}

void TermLookupTest::variantTermsShowTheStandardWord() {
    QFETCH(QString, language);
    QFETCH(QString, term);
    QFETCH(QString, shown);
    QVERIFY(engineWords().contains(term));
    LanguageLoader loader;
    QVERIFY(loader.install(language));
    QCOMPARE(TermLookup::translate(term), shown);
}

namespace {

// One message of the "Term" context of a .ts file.
struct Entry {
    QString source;
    // The note that tells two uses of one term apart; empty for most.
    QString comment;
    QString translation;
    bool finished = false;
};

QList<Entry> entriesOf(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (context != QLatin1StringView(TermLookup::context)) {
            continue;
        } else if (xml.name() == u"message") {
            entries.append(Entry{});
        } else if (xml.name() == u"source") {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            entries.last().comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entries.last().finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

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
    for (const Entry& label : entriesOf(labelsFile))
        if (!label.comment.isEmpty())
            notedLabels_.append({label.source, label.comment});
    QVERIFY(!notedLabels_.isEmpty());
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

namespace {

// Han characters and the full-width forms that go with them.
bool holdsChinese(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han || (c >= 0x3000 && c <= 0x303F) ||
            (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    return false;
}

// The terms whose Traditional text is not the term itself: the keys of the
// explanations and of the rating prompt, and the two terms the engine writes
// with a variant character. Every other Traditional entry may stay empty,
// which shows the term as it stands.
QSet<QString> termsWithATraditionalTextOfTheirOwn() {
    QSet<QString> terms{u"喜歡Lumora"_s, u"喜歡LumoraDesc"_s, u"榖雨"_s, u"納釆問名"_s};
    for (const auto& explanation : Quorvane::ToolTipController::explanations())
        terms.insert(QString::fromUtf8(explanation.description));
    return terms;
}

} // namespace

void TermLookupTest::everyTermReadsInEachLanguage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    const QDir folder(QStringLiteral(ALMANAC_TRANSLATIONS_DIR));
    QTest::newRow("English") << folder.filePath(u"almanac_en.ts"_s) << u"en"_s;
    QTest::newRow("Simplified Chinese") << folder.filePath(u"almanac_zh_Hans.ts"_s) << u"zh_CN"_s;
    QTest::newRow("Traditional Chinese") << folder.filePath(u"almanac_zh_Hant.ts"_s) << u"zh_TW"_s;
}

// Every engine term and every label of the screens (warnings, explanations
// and the prompt among them) has a finished, non-empty translation, or, in
// the Traditional file, is left empty to show the term itself; looked up, none
// is empty or shows a key, and no English text holds a Chinese character (no
// proper name is kept in Chinese on purpose).
void TermLookupTest::everyTermReadsInEachLanguage() {
    QFETCH(QString, file);
    QFETCH(QString, language);
    const bool traditional = language == u"zh_TW"_s;
    const bool english = language == u"en"_s;
    const QSet<QString> ownTraditional = termsWithATraditionalTextOfTheirOwn();

    QHash<std::pair<QString, QString>, Entry> entries;
    for (const Entry& entry : entriesOf(file))
        entries.insert({entry.source, entry.comment}, entry);
    QList<std::pair<QString, QString>> wanted = notedLabels_;
    for (const QString& term : engineWords() + labels_.values())
        wanted.append({term, QString()});

    LanguageLoader loader;
    QVERIFY(loader.install(language));
    QStringList faults;
    for (const auto& [term, note] : wanted) {
        const QString name = note.isEmpty() ? term : term + u" ("_s + note + u')';
        const auto found = entries.constFind({term, note});
        if (found == entries.cend()) {
            faults += name + u": no entry"_s;
            continue;
        }
        const bool showsTheTerm = traditional && !found->finished && found->translation.isEmpty() &&
                                  !ownTraditional.contains(term);
        if (!showsTheTerm && (!found->finished || found->translation.trimmed().isEmpty()))
            faults += name + u": unfinished"_s;
        const QString shown =
            QCoreApplication::translate(TermLookup::context, term.toUtf8().constData(),
                                        note.isEmpty() ? nullptr : note.toUtf8().constData());
        if (shown.trimmed().isEmpty() || (ownTraditional.contains(term) && shown == term))
            faults += name + u": shows \""_s + shown + u'"';
        if (english && holdsChinese(shown))
            faults += name + u": Chinese in \""_s + shown + u'"';
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TermLookupTest)
#include "TermLookupTest.moc"
