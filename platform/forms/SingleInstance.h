#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// One running copy per program folder: a lock file in the folder itself, so two program folders never
// block each other. A lock left behind by a copy that crashed is taken over.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy now holds the folder's lock; false while another live copy holds it.
    bool tryAcquire(const QString& programFolder);
    void release();
    bool isHeld() const;
    // After a refused tryAcquire: whether a running copy holds the lock. When not, the folder could not
    // take a lock at all (read-only, full, missing) and failureDescription says why.
    bool heldElsewhere() const { return heldElsewhere_; }
    QString failureDescription() const { return failure_; }

    static QString lockFileName() { return QStringLiteral(".instance.lock"); }

private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
    QString failure_;
};

} // namespace platform
