#pragma once

#include "platform/forms/Control.h"
#include <QComboBox>

namespace platform {

// A drop-down list of the machine's volumes by their root folders (see Volumes.h). Change fires when the
// chosen volume changes, whether a person picks it or the program sets it.
class DriveListBox : public Control {
public:
    DriveListBox(QWidget* parent, const QString& name);
    // The chosen volume's root, or "" before one is chosen.
    QString Drive() const;
    // Chooses the volume that holds `path`. Throws 68 (device unavailable) when that volume is not in the list or its
    // root cannot be opened; nothing changes then.
    void setDrive(const QString& path);
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // A person's pick from the list, as tests drive it.
    void pick(int index);

protected:
    bool clickOnRelease() const override { return false; }

private:
    int chosen_ = -1;
    bool settingDrive_ = false;
};

} // namespace platform
