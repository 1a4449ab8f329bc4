#include "services/CrashSymbols.h"

#include <boost/stacktrace/frame.hpp>

#include <QFile>
#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// The lowest address each file is mapped at, from a memory map's lines
// ("start-end perms offset dev inode path").
struct Module {
    QString path;
    quintptr start = 0;
    quintptr end = 0;
};

QList<Module> mappedFiles(const QList<QByteArray>& lines) {
    QList<Module> modules;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields[5].startsWith('/'))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        if (range.size() != 2)
            continue;
        const QString path = QString::fromUtf8(line.mid(line.indexOf(fields[5])).trimmed());
        modules.append(
            {path, range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16)});
    }
    return modules;
}

QHash<QString, quintptr> loadAddresses(const QList<Module>& modules) {
    QHash<QString, quintptr> lowest;
    for (const Module& module : modules) {
        const auto it = lowest.find(module.path);
        if (it == lowest.end() || module.start < *it)
            lowest.insert(module.path, module.start);
    }
    return lowest;
}

QList<QByteArray> ownMemoryMap() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return maps.readAll().split('\n');
}

QString frameLine(int index, quintptr address, const QList<Module>& then,
                  const QHash<QString, quintptr>& thenBase,
                  const QHash<QString, quintptr>& nowBase) {
    const QString number = u'#' + QString::number(index) + u' ';
    for (const Module& module : then) {
        if (address < module.start || address >= module.end)
            continue;
        const quintptr offset = address - thenBase.value(module.path);
        const QString place = u"("_s + module.path + u"+0x"_s + QString::number(offset, 16) + u')';
        const auto now = nowBase.find(module.path);
        if (now == nowBase.end())
            return number + place;
        // A return address points past its call; look up the call itself.
        const quintptr lookup = *now + offset - (index > 0 ? 1 : 0);
        const boost::stacktrace::frame frame(reinterpret_cast<const void*>(lookup));
        QString name = QString::fromStdString(frame.name());
        if (name.isEmpty())
            name = u"??"_s;
        const std::string file = frame.source_file();
        if (!file.empty())
            name += u" at "_s + QString::fromStdString(file) + u':' +
                    QString::number(frame.source_line());
        return number + name + u' ' + place;
    }
    return number + u"0x"_s + QString::number(address, 16);
}

} // namespace

std::optional<QString> CrashSymbols::symbolise(const QByteArray& report) {
    const QList<QByteArray> lines = report.split('\n');
    const qsizetype frames = lines.indexOf("frames:");
    const qsizetype modules = lines.indexOf("modules:");
    if (frames < 0 || modules < frames)
        return std::nullopt;

    const QList<Module> then = mappedFiles(lines.mid(modules + 1));
    const QHash<QString, quintptr> thenBase = loadAddresses(then);
    const QHash<QString, quintptr> nowBase = loadAddresses(mappedFiles(ownMemoryMap()));

    QString text;
    for (qsizetype i = 0; i < frames; ++i)
        text += QString::fromUtf8(lines[i]) + u'\n';
    text += u"stack:\n"_s;
    for (qsizetype i = frames + 1; i < modules; ++i) {
        bool ok = false;
        const quintptr address = lines[i].toULongLong(&ok, 16);
        if (ok)
            text += frameLine(int(i - frames - 1), address, then, thenBase, nowBase) + u'\n';
    }
    return text;
}
