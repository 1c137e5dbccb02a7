#include "platform/forms/Pictures.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

QPixmap LoadPicture(const QString& folder, const QString& relative) {
    const QString path = resolveNoCase(folder, relative);
    const int cut = int(path.lastIndexOf(QLatin1Char('/')));
    if (!fileExistsNoCase(path.left(cut + 1), path.mid(cut + 1))) raise(err::FileNotFound);
    // Read as every file of the program is, so that what is no file (a FIFO) is refused instead of waited on.
    QBuffer bytes;
    bytes.setData(readAllBytes(path));
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes, QFileInfo(path).suffix().toLatin1());
    // An icon file may hold several sizes: the small one is what the program shows.
    QImage picture;
    for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) continue;
        if (picture.isNull() || image.size() == QSize(16, 16)) picture = image;
        if (image.size() == QSize(16, 16)) break;
    }
    if (picture.isNull()) raise(err::InvalidPicture);
    return QPixmap::fromImage(picture);
}

} // namespace platform
