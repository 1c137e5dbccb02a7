#pragma once

#include "platform/forms/Dialogs.h"
#include "support/BytesPrinter.h"
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// One entry of a folder as the tests compare it: a file's bytes and permission bits, or a folder.
struct Entry {
    std::string bytes;
    int mode = 0; // 0 for a folder
    bool operator==(const Entry&) const = default;
};
inline void PrintTo(const Entry& e, std::ostream* os) {
    if (e.mode == 0)
        *os << "<folder>";
    else
        *os << escapedBytes(e.bytes) << " mode " << std::oct << e.mode << std::dec;
}
using Listing = std::map<std::string, Entry>;

// Every installer test works in a fresh temporary folder that holds the program folder "P" and a download
// folder "B", with the installer's folder pointed at P, scripted boxes and a recorded end of the program.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString root() const { return root_; } // ends in '/'
    QString P() const { return root_ + "P/"; }
    QString B() const { return root_ + "B/"; }
    // Writes a file (folders on its way made) with the given permission bits.
    void put(const QString& path, const QByteArray& bytes, int mode = 0644) const;
    void makeFolder(const QString& path) const;
    // Every entry of a folder (hidden ones and sub-folders' contents included), by relative name.
    static Listing listing(const QString& folder);
    // The names of the root's entries: the tests touch nothing but P and B.
    QStringList rootEntries() const;

    platform::ScriptedDialogService& dialogs() { return *dialogs_; }
    bool ended() const { return *ended_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
    std::shared_ptr<platform::ScriptedDialogService> dialogs_;
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
};
