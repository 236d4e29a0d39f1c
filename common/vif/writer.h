// Unit files written by a writer thread: a program that turns it on keeps
// analysing while the files of the units it saved go to the disk. The saving
// thread serializes a unit and creates its temporary file, or takes one the
// writer made ready ahead; the writer writes and publishes the files in the
// order of the saves. A failure the writer meets is reported by the saving
// thread at the next drain point: before a unit file is read or a library
// listed, and at the end of the run; a report that ends the process leaves
// the failures after it, and the files still queued, to a drain made before
// the exit (see onReporterExit) or by an exit handler. Before units are
// unloaded the failures met so far are reported, and a unit whose file is
// still queued stays.
#ifndef HOX_VIF_WRITER_H
#define HOX_VIF_WRITER_H

#include <cstddef>
#include <memory>
#include <string>

#include "vif/temporary.h"

class Design;

namespace vif {

// Off unless the program turns it on; every save is then synchronous.
void writeInBackground(bool on);
bool writingInBackground();

// Called after a late failure of a unit's save was reported with the save's
// own text; `reportUnit` is the setting in force when the save was made.
void onLateSaveFailure(void (*handler)(Design *unit, bool reportUnit));
void reportUnitOnLateFailure(bool reportUnit);

// A saved unit file held in memory, with its open temporary file.
struct PendingFile {
    Temporary temporary;
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size;
    std::string target;
    Design *unit;
    bool reportUnit = true;  // set by queueFile from reportUnitOnLateFailure
    std::size_t capacity = 0;  // of bytes
};

// Gives `file` the block of a file already written when one of at least
// `size` bytes is spare: the blocks go back and forth between the threads
// instead of being allocated by one and freed by the other.
void reuseBlock(PendingFile &file, std::size_t size);

// Files at most this large go to the writer; a larger one is written by the
// saving thread itself, after a drain.
constexpr std::size_t kLargestQueuedFile = 4u << 20;

// Hands a file to the writer; while too many bytes are in flight it drains
// first.
void queueFile(PendingFile file);

// An anonymous temporary file of `directory` (see makeAnonymousFile) that
// the writer made ready, or -1 when none is; the writer then keeps a few
// ready for the next saves into that directory.
int takePreparedFile(const std::string &directory);

// Reports the failures the writer met so far, as drainWrites does, without
// waiting for the files still queued. Answers the number of failures.
int settleWrites();

// The number of queued files that were still unwritten at the last
// settleWrites or drainWrites.
std::size_t filesInFlight();

// Whether the last file queued for `unit` was still unwritten at the last
// settleWrites or drainWrites: its unit must stay in memory until then,
// since a late failure leaves it without a file to be read back from.
bool fileInFlight(const Design *unit);

// Waits until the writer has written everything queued, then reports every
// failure it met, in the order of the saves, each counted as an error.
// Answers the number of failures. Costs nothing when writing in the
// background is off.
int drainWrites();
// The same in an exit handler: no report ends the process again.
int drainWritesAtExit();

// Whether a late failure is being reported: when a report ends the process,
// whether it was the report of a late failure.
bool reportingLateFailure();

}  // namespace vif

#endif
