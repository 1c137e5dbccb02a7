// Rewrites the icon palette's shipped pictures and captions, and the program's own icon, from the drawings in
// this folder:
//   make_icon_images <resources folder>
// writes <folder>/Images/0.ico ... 143.ico, <folder>/Icon Tags.dat, <folder>/Velmora Aster.ico and
// <folder>/Velmora Aster.png. Run by hand after changing a drawing; the build never runs it, and the program
// never ships it.
#include "IconPictures.h"
#include "ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// A 16 x 16 icon of one 32-bit image: the directory (6 bytes), its entry (16), the bitmap header (40), the
// colours (16 x 16 x 4) and the transparency mask (16 rows of 4 bytes).
constexpr int Size = icon_pictures::Size;
constexpr int IconFileSize = 6 + 16 + 40 + Size * Size * 4 + Size * 4;

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "make_icon_images: %s\n", qPrintable(message));
    std::exit(1);
}

// Two slots showing the same picture would leave a person unable to tell them apart.
void checkAllDifferent(const std::vector<QImage>& pictures) {
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            if (pictures[a] == pictures[b]) fail(QString("pictures %1 and %2 are alike").arg(a).arg(b));
}

// The ICO writer leaves the padding at the end of each row of the transparency mask as it found it in
// memory, so two runs would write different bytes for the same picture: we clear it.
void clearMaskPadding(QByteArray& icon, const QString& path) {
    const auto byteAt = [&](int i) { return quint8(icon[i]); };
    const bool oneImage16x16x32 = icon.size() == IconFileSize && byteAt(2) == 1 && byteAt(4) == 1 &&
                                  byteAt(6) == Size && byteAt(7) == Size && byteAt(12) == 32 && byteAt(18) == 22 &&
                                  byteAt(22) == 40 && byteAt(36) == 32;
    if (!oneImage16x16x32)
        fail(QString("%1 would not be one 16 x 16 32-bit image of %2 bytes").arg(path).arg(IconFileSize));
    constexpr int maskStart = 6 + 16 + 40 + Size * Size * 4;
    constexpr int maskRowBytes = 4;
    for (int row = 0; row < Size; ++row)
        for (int i = Size / 8; i < maskRowBytes; ++i)
            icon[maskStart + row * maskRowBytes + i] = 0;
}

void saveFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(path + ": " + file.errorString());
}

void writePicture(const QString& path, const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(picture)) fail(path + ": " + writer.errorString());
    QByteArray icon = buffer.data();
    clearMaskPadding(icon, path);
    saveFile(path, icon);
    // What the program will see: the same pixels back, transparency included.
    QImage back = QImageReader(path, "ico").read().convertToFormat(QImage::Format_ARGB32);
    if (back != picture) fail(path + " does not read back as painted");
}

void writeTags(const QString& path) {
    QByteArray bytes;
    for (int slot = 0; slot < icon_pictures::SlotCount; ++slot) {
        const QString caption = icon_pictures::captionOf(slot);
        for (QChar c : caption)
            if (c.unicode() < 0x20 || c.unicode() > 0x7e) fail("caption \"" + caption + "\" is not plain text");
        bytes += QString("%1:%2\r\n").arg(slot, 3, 10, QChar('0')).arg(caption).toLatin1();
    }
    saveFile(path, bytes);
}

QByteArray pngOf(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) fail("a PNG of " + QString::number(image.width()) + ": " + writer.errorString());
    return buffer.data();
}

template <typename T> void appendLittleEndian(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(T));
}

// The program's icon: every size in one icon file, each held as a PNG (which an icon file may hold, and
// which keeps the big ones small), read at the start in one go; and the biggest alone, since a desktop
// entry's icon is a PNG.
void writeProgramIcon(const QString& icoPath, const QString& pngPath) {
    std::vector<QImage> images;
    std::vector<QByteArray> pngs;
    try {
        for (const int size : program_icon::Sizes) {
            images.push_back(program_icon::paintIcon(size));
            pngs.push_back(pngOf(images.back()));
        }
    } catch (const std::exception& e) {
        fail(e.what());
    }
    QByteArray icon;
    appendLittleEndian<quint16>(icon, 0); // reserved
    appendLittleEndian<quint16>(icon, 1); // an icon, not a cursor
    appendLittleEndian<quint16>(icon, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        icon.append(char(size == 256 ? 0 : size)); // 0 stands for 256
        icon.append(char(size == 256 ? 0 : size));
        icon.append(char(0)); // no palette
        icon.append(char(0));
        appendLittleEndian<quint16>(icon, 1);  // planes
        appendLittleEndian<quint16>(icon, 32); // bits per pixel
        appendLittleEndian<quint32>(icon, quint32(pngs[i].size()));
        appendLittleEndian<quint32>(icon, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        icon += png;
    saveFile(icoPath, icon);
    saveFile(pngPath, pngs.back());

    // What the program will see: every size back as painted.
    QImageReader reader(icoPath, "ico");
    if (reader.imageCount() != int(images.size())) fail(icoPath + " does not hold every size");
    for (size_t i = 0; i < images.size(); ++i) {
        if (!reader.jumpToImage(int(i)) || reader.read().convertToFormat(QImage::Format_ARGB32) != images[i])
            fail(icoPath + QString(": size %1 does not read back as painted").arg(images[i].width()));
    }
    if (QImageReader(pngPath, "png").read().convertToFormat(QImage::Format_ARGB32) != images.back())
        fail(pngPath + " does not read back as painted");
}

} // namespace

int main(int argc, char** argv) {
    // Painting and the image plugins need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon_images <resources folder>\n");
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(resources).isDir()) fail(resources + " is not a folder");

    std::vector<QImage> pictures;
    try {
        for (int n = 0; n < icon_pictures::PictureCount; ++n)
            pictures.push_back(icon_pictures::paintPicture(n));
    } catch (const std::exception& e) {
        fail(e.what());
    }
    checkAllDifferent(pictures);

    const QString images = QDir(resources).filePath("Images");
    if (!QDir().mkpath(images)) fail("cannot make " + images);
    for (int n = 0; n < icon_pictures::PictureCount; ++n)
        writePicture(QDir(images).filePath(QString("%1.ico").arg(n)), pictures[size_t(n)]);
    writeTags(QDir(resources).filePath("Icon Tags.dat"));
    writeProgramIcon(QDir(resources).filePath("Velmora Aster.ico"), QDir(resources).filePath("Velmora Aster.png"));
    std::printf("wrote %d pictures, %d captions and the program's icon under %s\n", icon_pictures::PictureCount,
                icon_pictures::SlotCount, qPrintable(resources));
    return 0;
}
