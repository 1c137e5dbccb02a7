#include "platform/forms/SingleInstance.h"

#include <QLockFile>

namespace platform {

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::tryAcquire(const QString& programFolder) {
    release();
    auto lock = std::make_unique<QLockFile>(programFolder + "/" + lockFileName());
    // No age limit: a lock is stale only when the copy that wrote it is gone, however long ago it started.
    lock->setStaleLockTime(0);
    heldElsewhere_ = false;
    failure_.clear();
    if (!lock->tryLock(0)) {
        switch (lock->error()) {
        case QLockFile::LockFailedError: {
            // Held only when the lock names its holder; anything else in its place is no running copy.
            qint64 pid = 0;
            QString host, app;
            heldElsewhere_ = lock->getLockInfo(&pid, &host, &app);
            if (!heldElsewhere_)
                failure_ = QStringLiteral("The lock file ") + lockFileName() + QStringLiteral(" in ") + programFolder +
                           QStringLiteral(" cannot be taken");
            break;
        }
        case QLockFile::PermissionError:
            failure_ = QStringLiteral("The lock file cannot be created in ") + programFolder +
                       QStringLiteral(" (permission denied)");
            break;
        default:
            failure_ = QStringLiteral("The lock file cannot be written in ") + programFolder;
            break;
        }
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

void SingleInstance::release() {
    if (lock_) lock_->unlock();
    lock_.reset();
}

bool SingleInstance::isHeld() const {
    return lock_ && lock_->isLocked();
}

} // namespace platform
