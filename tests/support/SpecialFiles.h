#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Entries that are no files, for tests of what the program does where it expects a file: named pipes (FIFOs)
// and sockets.
//
// Code that opens a FIFO as a file waits there for good. So that such a fault fails its test instead of
// hanging the whole run, a watchdog thread opens each FIFO from the other end once the test has had its time:
// a reader waiting in open() is let go with an empty pipe, a writer's bytes are taken and dropped. It notes
// whether anyone was there to let go.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::chrono::seconds patience = std::chrono::seconds(10)) : patience_(patience) {}
    ~FifoWatchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) thread_.join();
        for (const Fifo& fifo : fifos_)
            if (fifo.readEnd >= 0) ::close(fifo.readEnd);
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Makes a FIFO at `path` and watches it.
    bool make(const QString& path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0) return false;
        std::lock_guard lock(mutex_);
        fifos_.push_back({QFile::encodeName(path)});
        if (!thread_.joinable()) thread_ = std::thread([this] { watch(); });
        return true;
    }

    // Whether the code under test waited on one of the FIFOs.
    bool waitedOn() {
        std::lock_guard lock(mutex_);
        for (Fifo& fifo : fifos_)
            drain(fifo);
        return waitedOn_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, patience_, [this] { return stopping_; })) return;
        // Past its time the test is stuck: from here on, every reader and writer that comes is let go.
        while (!stopping_) {
            for (Fifo& fifo : fifos_)
                release(fifo);
            woken_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; });
        }
    }

    struct Fifo {
        QByteArray path;
        int readEnd = -1;
    };

    void release(Fifo& fifo) {
        // A write end opens without waiting only while someone holds the read end: while the watchdog holds
        // none, that is the code under test.
        if (const int writer = ::open(fifo.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            if (fifo.readEnd < 0) waitedOn_ = true;
            ::close(writer);
        }
        // A read end held open lets a waiting writer go on and takes what it writes.
        if (fifo.readEnd < 0) fifo.readEnd = ::open(fifo.path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        drain(fifo);
    }

    // Anything written to a FIFO came from the code under test.
    void drain(Fifo& fifo) {
        char sink[4096];
        while (fifo.readEnd >= 0 && ::read(fifo.readEnd, sink, sizeof sink) > 0)
            waitedOn_ = true;
    }

    std::chrono::seconds patience_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::vector<Fifo> fifos_;
    bool waitedOn_ = false;
    std::thread thread_;
};

// A bound Unix socket at `path`, as a running server leaves one; closed at the end of the scope, the entry
// stays.
class SocketEntry {
public:
    explicit SocketEntry(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SocketEntry() {
        if (fd_ >= 0) ::close(fd_);
    }
    SocketEntry(const SocketEntry&) = delete;
    SocketEntry& operator=(const SocketEntry&) = delete;

    bool made() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The type bits of what stands at `path` itself (a link is a link), or 0 when nothing does.
inline mode_t entryType(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}
