#pragma once

#include "platform/forms/Control.h"
#include <QComboBox>

namespace platform {

// An editable combo box: a list to pick from and a text that can be typed. Typed text is never added to
// the list.
class ComboBox : public Control {
public:
    ComboBox(QWidget* parent, const QString& name);
    QString Text() const;
    void setText(const QString& text);
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index); // raises Click, as a pick does
    void setSelLength(int length);
    int SelLength() const;
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

protected:
    bool clickOnRelease() const override { return false; }
    // Its typed text has the keys of the program's text boxes (see EditingKeys.h).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool settingText_ = false;
    // The row last picked (or set by code): items may share a text, and the row is what was chosen.
    int picked_ = -1;
};

} // namespace platform
