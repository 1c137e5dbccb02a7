/*
 * Swaps the day and month of a date text with the platform's substring helpers; any run-time error
 * they raise is reported and gives an empty string.
 */
#include "base/DateTexts.h"

#include "base/ErrorReport.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

QString ReverseDate(const QString& dateText, bool fullDate) {
    using platform::left;
    using platform::mid;
    using platform::right;
    try {
        // For example, "12/03/24" becomes "03/12/24" and "12/03" becomes "03/12".
        if (fullDate) return mid(dateText, 4, 2) + u'/' + mid(dateText, 1, 2) + u'/' + right(dateText, 2);
        return right(dateText, 2) + u'/' + left(dateText, 2);
    } catch (const platform::RuntimeError& e) {
        ReportError(QStringLiteral("ReverseDate"), e.number(), e.description());
        return QString();
    }
}
