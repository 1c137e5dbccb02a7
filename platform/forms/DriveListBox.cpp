/*
 * Keeps chosen_ as its own record of the chosen volume, apart from the combo's current index. A
 * person's pick comes through the combo's signal and fires Change once the index differs. setDrive
 * raises settingDrive_ around its own setCurrentIndex so that the signal handler skips it, then
 * sets chosen_ and fires Change itself.
 */
#include "platform/forms/DriveListBox.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Volumes.h"

namespace platform {

DriveListBox::DriveListBox(QWidget* parent, const QString& name) : Control(new QComboBox(parent), name) {
    combo()->setEditable(false);
    combo()->addItems(mountedVolumes());
    // Nothing is chosen at first, so Drive answers "" until a pick or setDrive.
    combo()->setCurrentIndex(-1);
    QObject::connect(combo(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (settingDrive_ || index == chosen_) return;
        chosen_ = index;
        fire(Change);
    });
}

QString DriveListBox::Drive() const {
    return chosen_ >= 0 ? combo()->itemText(chosen_) : QString();
}

void DriveListBox::setDrive(const QString& path) {
    const int index = combo()->findText(volumeOf(path), Qt::MatchExactly);
    if (index < 0) raise(err::DeviceUnavailable);
    // Listing the root's sub-folders checks that it opens; any failure becomes DeviceUnavailable
    // before anything changes.
    try {
        (void)subFolders(combo()->itemText(index));
    } catch (const RuntimeError&) {
        raise(err::DeviceUnavailable);
    }
    // Choosing the volume already chosen fires no Change.
    if (index == chosen_) return;
    settingDrive_ = true;
    combo()->setCurrentIndex(index);
    settingDrive_ = false;
    chosen_ = index;
    fire(Change);
}

int DriveListBox::ListCount() const {
    return combo()->count();
}
QString DriveListBox::List(int index) const {
    return combo()->itemText(index);
}
int DriveListBox::ListIndex() const {
    return chosen_;
}

void DriveListBox::pick(int index) {
    // Going through the combo runs the signal handler just as a person's pick does.
    combo()->setCurrentIndex(index);
}

} // namespace platform
