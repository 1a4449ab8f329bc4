#include "shell/StartOptions.h"

#include "widgets/TextSize.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "CalendarDomain.h"

using namespace Qt::StringLiterals;

std::optional<LocalDateTime> StartOptions::parseDate(const QString& text) {
    static const QRegularExpression form(u"^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2}))?$"_s);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
    const int h = m.captured(4).toInt(), mi = m.captured(5).toInt();
    if (!LocalDateTime::isValidCivil(y, mo, d, h, mi))
        return std::nullopt;
    const LocalDateTime date = LocalDateTime::fromCivil(y, mo, d, h, mi);
    if (!CalendarDomain::contains(date))
        return std::nullopt;
    return date;
}

std::optional<QSize> StartOptions::parseSize(const QString& text) {
    static const QRegularExpression form(u"^(\\d{3,4})x(\\d{3,4})$"_s);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    const auto fits = [](int side) {
        return side >= 200 && side <= 4000;
    };
    if (!fits(size.width()) || !fits(size.height()))
        return std::nullopt;
    return size;
}

std::optional<StartOptions> StartOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Chinese almanac"_s);
    parser.addHelpOption();
    const QCommandLineOption date(u"date"_s, u"Open this day, 1900-01-01 to 2100-12-31."_s,
                                  u"YYYY-MM-DD[THH:MM]"_s);
    const QCommandLineOption window(u"window"_s, u"Open this window."_s, u"NAME"_s);
    const QCommandLineOption screenshot(
        u"screenshot"_s, u"Save a PNG of the window once drawn, then quit."_s, u"FILE"_s);
    const QCommandLineOption language(u"lang"_s, u"Language of the terms."_s, u"LANGUAGE"_s);
    const QCommandLineOption size(u"size"_s, u"The window's size in logical pixels."_s,
                                  u"WIDTHxHEIGHT"_s);
    const QCommandLineOption textScale(u"text-scale"_s, u"Text that many times its size."_s,
                                       u"FACTOR"_s);
    parser.addOptions({date, window, screenshot, language, size, textScale});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(u"help"_s)) {
        error = parser.helpText();
        return std::nullopt;
    }
    StartOptions options;
    if (parser.isSet(date)) {
        options.date = parseDate(parser.value(date));
        if (!options.date) {
            error = u"--date wants YYYY-MM-DD or YYYY-MM-DDTHH:MM from 1900-01-01 to 2100-12-31"_s;
            return std::nullopt;
        }
    }
    if (parser.isSet(size)) {
        options.size = parseSize(parser.value(size));
        if (!options.size) {
            error = u"--size wants WIDTHxHEIGHT, each 200 to 4000 pixels, such as 320x640"_s;
            return std::nullopt;
        }
    }
    if (parser.isSet(textScale)) {
        options.textScale = TextSize::parseScale(parser.value(textScale));
        if (!options.textScale) {
            error = u"--text-scale wants a number from 0.5 to 3, such as 1.5"_s;
            return std::nullopt;
        }
    }
    options.window = parser.value(window);
    options.screenshot = parser.value(screenshot);
    options.language = parser.value(language);
    return options;
}
