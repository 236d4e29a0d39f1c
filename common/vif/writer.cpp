// The writer thread of unit files. One FIFO queue of files held in memory,
// each with its open temporary file: the writer writes and publishes them
// one by one, so the unit files appear in the order of the saves, and drops
// a temporary file whose write failed. Between batches it keeps a few
// anonymous temporary files of the work library's directory ready, so a
// save rarely creates one itself. The writer touches nothing of the process
// but its own items (no reporter, no pools, no interned strings); failures
// wait in a list until a drain reports them from the saving thread.
#include "vif/writer.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ir/globals.h"
#include "vif/stop_point.h"

namespace vif {

namespace {

// More bytes than this in the queue make a save drain first, so memory stays
// bounded however fast units are saved.
constexpr std::size_t kMostBytesInFlight = 16u << 20;
// The writer starts once this many files wait.
constexpr std::size_t kWakeForFiles = 16;
// Ready temporary files: made up to the most, the writer woken for more once
// no more than the fewest are left. The most is a batch of files above the
// fewest, so the writer is woken for a batch before the ready files run short.
constexpr std::size_t kMostReady = 32;
constexpr std::size_t kFewestReady = 8;
// Blocks of written files kept for the next saves.
constexpr std::size_t kMostSpareBlocks = 32;

bool writeOut(PendingFile &file, bool failed);
bool storeFile(PendingFile &file, bool failed);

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
    bool busy = false;             // an item taken off the queue is being stored
    bool sleeping = false;         // the writer waits for work
    std::size_t inFlight = 0;      // bytes queued or being written
    std::uint64_t finished = 0;    // files written or failed, in the queue's order
    std::vector<Failure> failures;
    std::vector<int> ready;        // anonymous files of readyDirectory, made ahead
    std::string readyDirectory;
    bool readyWanted = false;      // a save asked for one
    bool readyFailed = false;      // the directory allows none: not asked again
    // Files the writer stored, handed back whole to the saving thread: what
    // that thread allocated it also frees or uses again, so the two threads
    // never meet in the allocator.
    std::vector<PendingFile> spent;

    // The saving thread's own: blocks of stored files to use again, and the
    // list it swaps with `spent` so both keep their room.
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t capacity;
    };
    std::vector<Block> spareBlocks;
    std::vector<PendingFile> handedBack;
    // Also the saving thread's: files queued so far, `finished` as the last
    // settle or drain saw it, and the number of each unit's last queued file
    // (file k is written once `finished` reaches k).
    std::uint64_t queued = 0;
    std::uint64_t finishedSeen = 0;
    std::unordered_map<const Design *, std::uint64_t> lastQueued;
    // Also the saving thread's: failures taken from the writer and not yet
    // reported, in the order of the saves, and the one whose report is under
    // way. A report may end the process; the work done before the exit then
    // reports the rest, and the unit of that one when only its first line
    // was printed.
    std::deque<Failure> unreported;
    Failure inReport{nullptr, std::string(), false};
    bool reporting = false;
    bool unitOwed = false;

    // Keeps the blocks of files handed back, up to the most, and frees the
    // rest of them.
    void takeBack(std::vector<PendingFile> &files) {
        for (PendingFile &file : files)
            if (file.bytes && spareBlocks.size() < kMostSpareBlocks)
                spareBlocks.push_back({std::move(file.bytes), file.capacity});
        files.clear();
    }

    bool shortOfReady() const {
        return readyWanted && !readyFailed && ready.size() <= kFewestReady;
    }
    bool hasWork() const { return (queue.size() >= kWakeForFiles && !busy) || shortOfReady(); }

    // Makes ready files up to the most, all without the lock; files made
    // for a directory that was left meanwhile are dropped.
    void prepare(std::unique_lock<std::mutex> &held) {
        if (!readyWanted || readyFailed || ready.size() >= kMostReady)
            return;
        const std::string directory = readyDirectory;
        const std::size_t wanted = kMostReady - ready.size();
        held.unlock();
        int made[kMostReady];
        std::size_t count = 0;
        bool failed = false;
        while (count < wanted && !failed) {
            made[count] = makeAnonymousFile(directory);
            failed = made[count] < 0;
            count += failed ? 0 : 1;
        }
        held.lock();
        const bool same = directory == readyDirectory;
        if (failed && same)
            readyFailed = true;
        for (std::size_t i = 0; i < count; ++i) {
            if (same)
                ready.push_back(made[i]);
            else
                ::close(made[i]);
        }
    }

    // Takes the first queued file and stores it without the lock; a drain
    // publishes its files only once this one is (busy), so the unit files
    // appear in the queue's order. A failure made for the tests is counted
    // where files leave the queue, in their order.
    void finishFront(std::unique_lock<std::mutex> &held) {
        PendingFile file = std::move(queue.front());
        queue.pop_front();
        busy = true;
        bool slow = false;
        const bool failed = injectedWriteFailure(&slow);
        held.unlock();
        if (slow)
            std::this_thread::sleep_for(std::chrono::milliseconds(kFailingWriteMilliseconds));
        const bool stored = storeFile(file, failed);
        held.lock();
        if (!stored)
            failures.push_back({file.unit, file.target, file.reportUnit});
        inFlight -= file.size;
        ++finished;
        spent.push_back(std::move(file));
        busy = false;
        idle.notify_all();
    }

    // Woken for a batch of files, not for each, or when the ready files run
    // short: fewer switches between the threads, and a drain writes whatever
    // is left. The ready files come first, and are made again between files
    // whenever they run short: a save may want one soon.
    void run() {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            sleeping = true;
            work.wait(held, [this] { return hasWork(); });
            sleeping = false;
            prepare(held);
            while (!queue.empty() && !busy) {
                finishFront(held);
                if (shortOfReady())
                    prepare(held);
            }
        }
    }
};

bool enabled = false;
bool reportUnitNow = true;
void (*lateFailureHandler)(Design *, bool) = nullptr;
// Made once and never destroyed: the thread waits on it until the process ends.
Writer *writer = nullptr;

int drain(bool atExit);
int report(std::vector<Failure> &failures, bool atExit);
void drainAtExit() { drain(true); }

Writer &startedWriter() {
    if (!writer) {
        writer = new Writer;
        std::thread([] { writer->run(); }).detach();
    }
    return *writer;
}

// Writes the bytes of one file into its temporary file; drops the temporary
// file after any failure (or when `failed`, a failure made for the tests).
bool writeOut(PendingFile &file, bool failed) {
    bool ok = !failed;
    const unsigned char *data = file.bytes.get();
    std::size_t left = ok ? file.size : 0;
    while (left > 0) {
        const ssize_t n = ::write(file.temporary.fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (!ok)
        discardTemporary(file.temporary);
    return ok;
}

// Writes and publishes one file.
bool storeFile(PendingFile &file, bool failed) {
    return writeOut(file, failed) && publishTemporary(file.temporary, file.target.c_str());
}

// Waits until the queue is empty and reports its failures; at exit every
// report starts from a zero count, so that none ends the process again.
int drain(bool atExit) {
    if (!writer)
        return 0;
    std::vector<Failure> failures;
    std::vector<PendingFile> stored;
    {
        // The saving thread writes what is still queued itself instead of
        // waiting for a writer that a busy machine may not run soon. It takes
        // the whole queue at once (only this thread queues) and writes the
        // files out while the writer finishes the one it holds; they are
        // published once that one is, in the queue's order.
        std::unique_lock<std::mutex> held(writer->lock);
        if (!writer->queue.empty()) {
            std::deque<PendingFile> left;
            left.swap(writer->queue);
            std::vector<char> written(left.size());
            for (std::size_t i = 0; i < left.size(); ++i)
                written[i] = injectedWriteFailure();
            held.unlock();
            for (std::size_t i = 0; i < left.size(); ++i)
                written[i] = writeOut(left[i], written[i]);
            held.lock();
            writer->idle.wait(held, [] { return !writer->busy; });
            writer->busy = true;
            held.unlock();
            std::vector<Failure> late;
            std::size_t bytes = 0;
            for (std::size_t i = 0; i < left.size(); ++i) {
                PendingFile &file = left[i];
                bytes += file.size;
                if (!written[i] || !publishTemporary(file.temporary, file.target.c_str()))
                    late.push_back({file.unit, std::move(file.target), file.reportUnit});
                stored.push_back(std::move(file));
            }
            held.lock();
            writer->inFlight -= bytes;
            writer->finished += left.size();
            writer->busy = false;
            for (Failure &failure : late)
                writer->failures.push_back(std::move(failure));
        } else {
            writer->idle.wait(held, [] { return !writer->busy; });
        }
        failures.swap(writer->failures);
        writer->finishedSeen = writer->finished;
        for (PendingFile &file : writer->spent)
            stored.push_back(std::move(file));
        writer->spent.clear();
    }
    writer->takeBack(stored);
    return report(failures, atExit);
}

// Reports failures the writer met after those still unreported, in the
// order of the saves; answers the number of new ones. Each report leaves the
// list before it is printed, so that a report that ends the process leaves
// only the failures after it to the work done before the exit.
int report(std::vector<Failure> &failures, bool atExit) {
    Writer &w = *writer;
    for (Failure &failure : failures)
        w.unreported.push_back(std::move(failure));
    if (w.reporting && w.unitOwed) {
        // The report under way ended the process after its first line.
        w.unitOwed = false;
        if (atExit)
            errCtl.count = 0;
        if (lateFailureHandler)
            lateFailureHandler(w.inReport.unit, w.inReport.reportUnit);
    }
    while (!w.unreported.empty()) {
        w.inReport = std::move(w.unreported.front());
        w.unreported.pop_front();
        w.reporting = w.unitOwed = true;
        if (atExit)
            errCtl.count = 0;
        errCtl.error(st_error, "Design::save()", "File `%s' can not be opened to save.",
                     w.inReport.shown.c_str());
        w.unitOwed = false;
        if (lateFailureHandler)
            lateFailureHandler(w.inReport.unit, w.inReport.reportUnit);
        w.reporting = false;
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
    if (!on && writer) {
        drainWrites();
        std::lock_guard<std::mutex> held(writer->lock);
        for (int fd : writer->ready)
            ::close(fd);
        writer->ready.clear();
        writer->readyWanted = false;
    }
    enabled = on;
}

bool writingInBackground() { return enabled; }

void onLateSaveFailure(void (*handler)(Design *, bool)) { lateFailureHandler = handler; }

void reportUnitOnLateFailure(bool reportUnit) { reportUnitNow = reportUnit; }

void reuseBlock(PendingFile &file, std::size_t size) {
    auto &spareBlocks = startedWriter().spareBlocks;
    for (std::size_t i = spareBlocks.size(); i-- > 0;) {
        if (spareBlocks[i].capacity >= size) {
            file.bytes = std::move(spareBlocks[i].bytes);
            file.capacity = spareBlocks[i].capacity;
            spareBlocks[i] = std::move(spareBlocks.back());
            spareBlocks.pop_back();
            return;
        }
    }
}

void queueFile(PendingFile file) {
    Writer &w = startedWriter();
    file.reportUnit = reportUnitNow;
    w.lastQueued[file.unit] = ++w.queued;
    bool queued = false;
    bool wake = false;
    {
        std::lock_guard<std::mutex> held(w.lock);
        w.handedBack.swap(w.spent);
        if (w.inFlight + file.size <= kMostBytesInFlight) {
            w.inFlight += file.size;
            w.queue.push_back(std::move(file));
            queued = true;
            wake = w.sleeping && w.queue.size() >= kWakeForFiles;
        }
    }
    // Outside the lock, so that the writer does not wake only to wait for it.
    if (wake)
        w.work.notify_one();
    w.takeBack(w.handedBack);
    if (queued)
        return;
    drainWrites();
    std::lock_guard<std::mutex> held(w.lock);
    w.inFlight += file.size;
    w.queue.push_back(std::move(file));
}

int takePreparedFile(const std::string &directory) {
    Writer &w = startedWriter();
    int fd = -1;
    bool wake = false;
    std::vector<int> stale;
    {
        std::lock_guard<std::mutex> held(w.lock);
        if (!w.readyWanted || w.readyDirectory != directory) {
            // Files of another directory are of no use any more.
            stale.swap(w.ready);
            w.readyDirectory = directory;
            w.readyWanted = true;
            w.readyFailed = false;
        }
        if (!w.ready.empty()) {
            fd = w.ready.back();
            w.ready.pop_back();
        }
        wake = w.sleeping && w.shortOfReady();
    }
    if (wake)
        w.work.notify_one();
    for (int old : stale)
        ::close(old);
    return fd;
}

int drainWrites() { return drain(false); }

int settleWrites() {
    if (!writer)
        return 0;
    std::vector<Failure> failures;
    {
        std::lock_guard<std::mutex> held(writer->lock);
        failures.swap(writer->failures);
        writer->finishedSeen = writer->finished;
    }
    return report(failures, false);
}

std::size_t filesInFlight() {
    return writer ? static_cast<std::size_t>(writer->queued - writer->finishedSeen) : 0;
}

bool fileInFlight(const Design *unit) {
    if (!writer)
        return false;
    const auto last = writer->lastQueued.find(unit);
    if (last == writer->lastQueued.end())
        return false;
    if (last->second > writer->finishedSeen)
        return true;
    writer->lastQueued.erase(last);
    return false;
}

int drainWritesAtExit() { return drain(true); }

bool reportingLateFailure() { return writer && writer->reporting; }

}  // namespace vif
