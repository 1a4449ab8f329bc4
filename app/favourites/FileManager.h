#pragma once

#include "favourites/Favourite.h"

#include <QList>
#include <QString>

// The save file of the saved dates, SaveData01.dat in the app's data folder
// (the platform's data file store), read and written whole. Failures are
// logged, never shown.
class FileManager {
public:
    static constexpr const char* saveFileName = "SaveData01.dat";

    // Creates or replaces the named file; false, with an error in the log,
    // when it cannot be written (the previous file then stays as it was).
    static bool WriteToFile(const QString& a_FileName, const QString& a_FileContents);
    // The whole text of the named file into `result`; false, with `result`
    // empty and an error in the log, when it cannot be read.
    static bool LoadFromFile(const QString& a_FileName, QString& result);

    static void SaveJsonData(const QList<Favourite>& favouriteList);
    // The saved dates, or an empty list when there is no readable file. A
    // file that is not a whole, good list gives the records that could be
    // read, and is kept aside under a name with the time in it.
    static QList<Favourite> LoadJsonData();
};
