#pragma once

#include "support/CopyTree.h"

#include <QString>
#include <QTemporaryDir>
#include <map>
#include <string>

// The shipped icon pictures are many small files that hardly any test changes, and copying them into every
// test's program folder would cost each test more than the rest of its set-up. A test program copies them
// once; each test's folder links its "Images" to that copy until the test takes a copy of its own.
class SharedPictures {
public:
    // The one copy of this test program, made at the first call.
    static SharedPictures& instance();

    QString folder() const { return dir_.path() + QStringLiteral("/Images"); }
    // True while the copy holds exactly what the resources ship: no test has changed it through a link.
    bool unchanged() const;
    // Copies the shipped pictures anew, after a test changed them.
    void restore();

private:
    SharedPictures();
    QTemporaryDir dir_;
    std::map<std::string, std::string> shipped_;
};
