#pragma once

#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "reminders/FrmAlert.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A program folder with an alerts file in it, written as the Windows program wrote it. Today is
// 15 March 2010 (the fixture's clock).
class AlertsFixture : public ProgramFixture {
protected:
    static int serial(int y, int m, int d) { return int(platform::dateSerial(y, m, d)); }
    static int today() { return serial(2010, 3, 15); }
    // An alert line: the day serial in five digits, the period in four, the message.
    static QString line(int daySerial, int period, const QString& message) {
        return QString::number(daySerial).rightJustified(5, '0') + ':' +
               QString::number(period).rightJustified(4, '0') + ':' + message;
    }
    static QByteArray fileOf(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += platform::toCp1252(l) + "\r\n";
        return bytes;
    }
    void writeAlerts(const QStringList& lines) { writeFile("Alerts.dat", fileOf(lines)); }
    QByteArray alertsFile() const { return readFile("Alerts.dat"); }

    // The shown texts of a list, top to bottom.
    static QStringList rows(const platform::ListBox& list) {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }

    // The manager as the main window's "Alerts" item opens it.
    FrmAlert& openAllAlerts() {
        frmMain().mnuManageAlerts->click();
        return frmAlert();
    }
};
