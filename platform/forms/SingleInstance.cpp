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
    if (!lock->tryLock(0)) return false;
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
