// The record of owed re-analyses, "owed.file" in the work library: the
// source files whose units may link into a unit that was saved after they
// were last analysed cleanly, so that their unit files may no longer load.
// A file is owed before the unit it depends on is saved and struck off once
// it is analysed without an error; the next run analyses what is still owed.
// The record is a count line and that many paths, as given when analysed.
#ifndef HOX_TESSALY_OWED_H
#define HOX_TESSALY_OWED_H

#include <optional>

#include "ir/strings.h"
#include "names.h"
#include "smart.h"

class Design;
class Lib;

extern const char kOwedRecord[];  // "owed.file"

// The record's paths in order; the record is rewritten whenever they change.
extern PathSet owedFiles;
// Owed files whose stored units are stale whatever this run saves: owed
// before the run and not yet analysed cleanly in it, or failed in it.
extern PathSet staleFiles;
// Owed files whose analysis failed in this run (not opened, or errors).
extern PathSet failedFiles;

// Reads the record of `directory` (ending with "/") the first time it is
// asked, and holds its paths as owed and stale; a missing record owes
// nothing. Later calls answer at once.
std::optional<RecordFailure> load_owed(const String &directory);
// Before `unit` (no package body) is saved into `library`: the source files
// of the dependants that its .dep names become owed.
std::optional<RecordFailure> owe_dependants(Design *unit, Lib *library, const String &directory);
// After a source file was analysed: `clean` (opened, no counted error)
// strikes it off; otherwise a file that is owed stays owed and is failed.
std::optional<RecordFailure> note_file_analysed(const String &path, bool clean);
// A dependant's file whose re-analysis failed: owed and failed.
std::optional<RecordFailure> note_dependant_failed(const String &path);
// At the end of a finished step: every file it did not need to re-analyse
// is struck off; the stale ones stay owed.
std::optional<RecordFailure> settle_owed();

// Forgets the record and every set, as at the start of a run.
void forget_owed();

#endif
