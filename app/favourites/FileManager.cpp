#include "favourites/FileManager.h"

#include "favourites/SaveFileFormat.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace {

FileStore& dataFiles() {
    return *Platform::current().dataFiles;
}

// SaveData01-unreadable-20241224-093000.dat: beside the save file, never
// read again by the app, kept for the user or a developer.
QString keptAsideName(LocalDateTime now) {
    const QString name = QString::fromUtf8(FileManager::saveFileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + u"-unreadable-"_s +
           QString::asprintf("%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(),
                             now.hour(), now.minute(), now.second()) +
           name.mid(dot);
}

// Copies the save file's bytes as they are (the text read may have lost
// invalid ones) to a name of its own.
void keepAside(int kept) {
    const QString name = keptAsideName(Clock::now());
    QString error;
    const std::optional<QByteArray> bytes =
        dataFiles().read(QString::fromUtf8(FileManager::saveFileName), error);
    if (bytes && dataFiles().write(name, *bytes, error))
        Log::error(u"The save file was not a whole list of saved dates: kept %1 of its records "
                   u"and set the file aside as %2"_s.arg(kept)
                       .arg(dataFiles().pathOf(name)));
    else
        Log::error(u"The save file was not a whole list of saved dates: kept %1 of its records; "
                   u"could not set the file aside as %2: %3"_s.arg(kept)
                       .arg(dataFiles().pathOf(name), error));
}

} // namespace

bool FileManager::WriteToFile(const QString& a_FileName, const QString& a_FileContents) {
    QString error;
    if (dataFiles().write(a_FileName, a_FileContents.toUtf8(), error))
        return true;
    Log::error(
        u"Failed to write to %1 with exception %2"_s.arg(dataFiles().pathOf(a_FileName), error));
    return false;
}

bool FileManager::LoadFromFile(const QString& a_FileName, QString& result) {
    QString error;
    const std::optional<QByteArray> content = dataFiles().read(a_FileName, error);
    if (!content) {
        Log::error(u"Failed to read from %1 with exception %2"_s.arg(dataFiles().pathOf(a_FileName),
                                                                     error));
        result.clear();
        return false;
    }
    result = QString::fromUtf8(*content);
    return true;
}

void FileManager::SaveJsonData(const QList<Favourite>& favouriteList) {
    const QString json = QString::fromUtf8(SaveFileFormat::encode(favouriteList));
    Log::info(u"JSON save : "_s + json);
    if (WriteToFile(QString::fromUtf8(saveFileName), json))
        Log::info(u"Save successful"_s);
}

QList<Favourite> FileManager::LoadJsonData() {
    QString text;
    if (!LoadFromFile(QString::fromUtf8(saveFileName), text))
        return {};
    Log::info(u"JSON load : "_s + text);
    SaveFileFormat::Decoded decoded = SaveFileFormat::decode(text.toUtf8());
    if (!decoded.whole)
        keepAside(int(decoded.records.size()));
    Log::info(u"Load complete"_s);
    return decoded.records;
}
