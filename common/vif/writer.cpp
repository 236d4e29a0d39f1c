// The writer thread of unit files. One FIFO queue of files held in memory,
// each with its open temporary file: the writer writes, closes and renames
// them one by one, so the renames keep the order of the saves, and removes a
// temporary file whose write failed. The writer touches nothing of the
// process but its own items (no reporter, no pools, no interned strings);
// failures wait in a list until a drain reports them from the saving thread.
#include "vif/writer.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "ir/globals.h"
#include "vif/stop_point.h"

namespace vif {

namespace {

// More bytes than this in the queue make a save drain first, so memory stays
// bounded however fast units are saved.
constexpr std::size_t kMostBytesInFlight = 16u << 20;
// The writer starts once this many files wait.
constexpr std::size_t kWakeForFiles = 8;

bool storeFile(PendingFile &file);

struct Failure {
    Design *unit;
    std::string shown;  // the unit file, as the report names it
    bool reportUnit;
};

struct Writer {
    std::mutex lock;
    std::condition_variable work;  // an item was queued
    std::condition_variable idle;  // an item was finished
    std::deque<PendingFile> queue;
    bool busy = false;             // the writer holds an item taken off the queue
    std::size_t inFlight = 0;      // bytes queued or being written
    std::vector<Failure> failures;

    // Takes the first queued file and stores it without the lock; one
    // thread at a time (busy), so the renames keep the queue's order.
    void finishFront(std::unique_lock<std::mutex> &held) {
        PendingFile file = std::move(queue.front());
        queue.pop_front();
        busy = true;
        held.unlock();
        const bool stored = storeFile(file);
        held.lock();
        if (!stored)
            failures.push_back({file.unit, std::move(file.target), file.reportUnit});
        inFlight -= file.size;
        busy = false;
        idle.notify_all();
    }

    // Woken for a batch of files, not for each: fewer switches between the
    // threads, and a drain writes whatever is left.
    void run() {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            work.wait(held, [this] { return queue.size() >= kWakeForFiles && !busy; });
            while (!queue.empty() && !busy)
                finishFront(held);
        }
    }
};

bool enabled = false;
bool reportUnitNow = true;
void (*lateFailureHandler)(Design *, bool) = nullptr;
// Made once and never destroyed: the thread waits on it until the process ends.
Writer *writer = nullptr;

int drain(bool atExit);
void drainAtExit() { drain(true); }

Writer &startedWriter() {
    if (!writer) {
        writer = new Writer;
        std::thread([] { writer->run(); }).detach();
    }
    return *writer;
}

// Writes, closes and renames one file; removes its temporary file after
// any failure.
bool storeFile(PendingFile &file) {
    bool ok = !injectedWriteFailure();
    const unsigned char *data = file.bytes.get();
    std::size_t left = ok ? file.size : 0;
    while (left > 0) {
        const ssize_t n = ::write(file.descriptor, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(file.descriptor) != 0)
        ok = false;
    file.descriptor = -1;
    file.bytes.reset();
    if (ok)
        stopBeforeRename();
    if (!ok || std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        std::remove(file.temporary.c_str());
        return false;
    }
    return true;
}

// Waits until the queue is empty and reports its failures; at exit every
// report starts from a zero count, so that none ends the process again.
int drain(bool atExit) {
    if (!writer)
        return 0;
    std::vector<Failure> failures;
    {
        // The saving thread writes what is still queued itself, one file at
        // a time like the writer, instead of waiting for a writer that a busy
        // machine may not run soon; only the file the writer holds is waited for.
        std::unique_lock<std::mutex> held(writer->lock);
        for (;;) {
            writer->idle.wait(held, [] { return !writer->busy; });
            if (writer->queue.empty())
                break;
            writer->finishFront(held);
        }
        failures.swap(writer->failures);
    }
    for (const Failure &failure : failures) {
        if (atExit)
            errCtl.count = 0;
        errCtl.error(st_error, "Design::save()", "File `%s' can not be opened to save.",
                     failure.shown.c_str());
        if (lateFailureHandler)
            lateFailureHandler(failure.unit, failure.reportUnit);
    }
    return static_cast<int>(failures.size());
}

}  // namespace

void writeInBackground(bool on) {
    static bool drainedAtExit = false;
    if (on && !drainedAtExit) {
        // Registered before any exit handler that saves, so it runs after them all.
        drainedAtExit = true;
        std::atexit(drainAtExit);
    }
    if (!on)
        drainWrites();
    enabled = on;
}

bool writingInBackground() { return enabled; }

void onLateSaveFailure(void (*handler)(Design *, bool)) { lateFailureHandler = handler; }

void reportUnitOnLateFailure(bool reportUnit) { reportUnitNow = reportUnit; }

void queueFile(PendingFile file) {
    Writer &w = startedWriter();
    file.reportUnit = reportUnitNow;
    {
        std::lock_guard<std::mutex> held(w.lock);
        if (w.inFlight + file.size <= kMostBytesInFlight) {
            w.inFlight += file.size;
            w.queue.push_back(std::move(file));
            if (w.queue.size() >= kWakeForFiles)
                w.work.notify_one();
            return;
        }
    }
    drainWrites();
    std::lock_guard<std::mutex> held(w.lock);
    w.inFlight += file.size;
    w.queue.push_back(std::move(file));
}

int drainWrites() { return drain(false); }

int drainWritesAtExit() { return drain(true); }

}  // namespace vif
