#pragma once

#include "platform/core/Text.h"
#include "platform/forms/Image.h"
#include "platform/forms/ListBox.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QStringList>

// A birthdays file as the program writes it: each line in Windows-1252, followed by CR LF.
inline QByteArray birthdayFile(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::toCp1252(line) + "\r\n";
    return bytes;
}

// The rows of a list as they stand.
inline QStringList rowsOf(const platform::ListBox& list) {
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i);
    return rows;
}

// What a person reads of each row: the text before its first tab.
inline QStringList shownRowsOf(const platform::ListBox& list) {
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i).section(QChar('\t'), 0, 0);
    return rows;
}

// The birthday indicator shows the picture of "birthdays pending".
inline bool indicatorShowsPending(FrmMain& main) {
    return platform::samePicture(main.imgBDay[0].Picture(), main.imgBDay[2].Picture());
}

// The error reports among the boxes asked so far, as "procedure: number".
inline QStringList reportsIn(const platform::ScriptedDialogService& d) {
    QStringList reports;
    for (const auto& a : d.asked()) {
        const QString t = a.text;
        const int at = int(t.indexOf(QStringLiteral("An error occurred in ")));
        if (at < 0) continue;
        const QString proc = t.mid(at + 21).section(QChar('.'), 0, 0);
        const QString number = t.section(QStringLiteral("Error Number: "), 1).section(QChar('\r'), 0, 0).trimmed();
        reports << proc + QStringLiteral(": ") + number;
    }
    return reports;
}
